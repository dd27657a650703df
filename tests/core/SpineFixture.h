#pragma once
// A fresh engine, empty channels and an empty preference store for every test, with the
// channel guard on and assertions collected instead of aborting. A test that leaves a
// handler of a destroyed component behind fails in TearDown unless it took the failure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "src/core/Channel.h"
#include "src/core/ChannelGuard.h"

namespace test {

class SpineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::Clear();
    engine::Preferences::ResetForTests();
    Korvane::ResetAllChannelsForTests();
    Korvane::InstallChannelGuard();
    previousHandler_ = engine::SetAssertHandler(
        [this](const std::string& message) { asserts_.push_back(message); });
  }
  void TearDown() override {
    engine::Engine::Reset();
    EXPECT_EQ(asserts_, std::vector<std::string>{}) << "assertions left untaken";
    engine::SetAssertHandler(previousHandler_);
    Korvane::ResetAllChannelsForTests();
    engine::Preferences::ResetForTests();
  }

  engine::Scene& Load(const std::string& name, std::function<void(engine::Scene&)> build) {
    engine::SceneManager::Register(name, std::move(build));
    engine::SceneManager::LoadNow(name);
    return *engine::SceneManager::Active();
  }
  void Frames(int count, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Engine::Step(delta);
  }
  std::vector<std::string> TakeAsserts() { return std::exchange(asserts_, {}); }

 private:
  std::vector<std::string> asserts_;
  engine::AssertHandler previousHandler_;
};

}  // namespace test
