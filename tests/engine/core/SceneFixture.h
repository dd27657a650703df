/*
 * Gives each test a reset engine, an empty log and an empty journal, then lets it load a scene
 * built by a function and advance time in equal steps.
 */
#pragma once
// Registers throw-away scenes and runs frames on a fresh engine for each test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Probe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace test {

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::Clear();
    Journal().clear();
  }
  void TearDown() override { engine::Engine::Reset(); }

  engine::Scene& Load(const std::string& name, std::function<void(engine::Scene&)> build) {
    engine::SceneManager::Register(name, std::move(build));
    engine::SceneManager::LoadNow(name);
    return *engine::SceneManager::Active();
  }
  void Frames(int count) {
    // Sixty steps make one second of game time, whatever the real clock does.
    for (int i = 0; i < count; ++i) engine::Engine::Step(1.0f / 60.0f);
  }
  // Empties the journal as well, so the next call returns only what came since.
  std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }
};

}  // namespace test
