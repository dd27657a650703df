#pragma once
// Plays the game's own scenes: the spine fixture plus the game's content, the switch
// statics and the ad kit back at their process-start state.
#include "content/Content.h"
#include "core/SpineFixture.h"
#include "engine/Http.h"
#include "engine/graphics/AnimationController.h"
#include "kits/ads/AdSettings.h"
#include "kits/ads/MediationManager.h"
#include "src/core/GameSettings.h"
#include "src/scenes/SceneTransition.h"

namespace test {

class ScenesFixture : public SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    Korvane::Scenes::SceneTransition::ResetStaticsForTests();
    adkit::DefaultAdSettings() = {};
    adkit::MediationManager::ResetForTests();
    // A closed local port: the probe fails at once and never leaves the machine.
    Korvane::GameSettings::Current().probeUrl = kClosedPort;
    content::RegisterContent();
  }
  void TearDown() override {
    SpineFixture::TearDown();
    Korvane::Scenes::SceneTransition::ResetStaticsForTests();
    adkit::MediationManager::ResetForTests();
    Korvane::GameSettings::Current().probeUrl.clear();
  }

  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr const char* kClosedPort = "http://127.0.0.1:9/";

  void Step(int frames = 1) { Frames(frames, kStep); }
  // Runs frames until `done` holds or `limit` frames have run; returns the frames run.
  int StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (done()) return i;
    }
    return -1;
  }
  static std::string ActiveScene() { return engine::SceneManager::ActiveName(); }
  static engine::SceneObject* Find(const std::string& name) {
    return engine::SceneManager::Active()->Find(name);
  }
  static engine::AnimationController& Animator() {
    return *Find("SceneTransition")->GetComponent<engine::AnimationController>();
  }
  static adkit::MediationManager& Ads() { return adkit::MediationManager::FromDefaultSettings(); }
  static bool Logged(const std::string& text) {
    for (const auto& line : engine::Log::Lines())
      if (line.text == text) return true;
    return false;
  }
};

}  // namespace test
