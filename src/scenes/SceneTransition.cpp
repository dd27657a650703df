#include "src/scenes/SceneTransition.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/graphics/AnimationController.h"
#include "src/ads/AdInitializator.h"
#include "src/core/SceneEvents.h"

namespace Korvane::Scenes {

void SceneTransition::SwitchScene(SceneEnum scene) {
  if (s_isSwitching) return;
  // Between a scene's activation and its transition's first frame there is nobody to
  // animate the switch; dropping it is better than animating a destroyed scene.
  if (!s_instance || !s_instance->_animator) {
    engine::Log::Warning("switch to " + std::string(ToString(scene)) +
                         " dropped: the scene has no started SceneTransition with an animator");
    return;
  }
  s_isSwitching = true;
  s_instance->_animator->SetTrigger(SceneClosingTrigger);
  s_instance->_loadingSceneOperation =
      engine::SceneManager::LoadInBackground(std::string(ToString(scene)));
  s_instance->_loadingSceneOperation->allowActivation = false;
}

void SceneTransition::SwitchSceneQuickly(SceneEnum scene) {
  engine::SceneManager::LoadNow(std::string(ToString(scene)));
}

void SceneTransition::BeforeFirstFrame() {
  s_instance = this;
  s_adInitializator = GetComponent<Ads::AdInitializator>();
  _animator = GetComponent<engine::AnimationController>();
  SceneEvents::OnAllowSceneActivation.Subscribe(this, &SceneTransition::AllowSceneActivation);
  // The first transition to start takes the opening, even without an animator to play
  // it, so a later scene does not play an opening that belonged to this one.
  if (s_shouldPlayOpeningAnimation) {
    if (_animator) _animator->SetTrigger(SceneOpeningTrigger);
    s_shouldPlayOpeningAnimation = false;
  }
}

void SceneTransition::OnDestroyed() {
  SceneEvents::OnAllowSceneActivation.Unsubscribe(this, &SceneTransition::AllowSceneActivation);
  // The statics must never point into a destroyed scene.
  if (s_instance == this) {
    s_instance = nullptr;
    s_adInitializator = nullptr;
  }
}

void SceneTransition::OnAnimationEvent(std::string_view event) {
  if (event == AnimationOverEvent) OnAnimationOver();
}

void SceneTransition::OnAnimationOver() {
  s_shouldPlayOpeningAnimation = true;
  if (!s_adInitializator) {
    // Without an ad controller nobody would ever release the activation.
    engine::Log::Warning(
        "SceneTransition has no AdInitializator on its object; activating at once");
    SceneEvents::SendAllowSceneActivation();
    return;
  }
  s_adInitializator->ShowInterstitial();
}

void SceneTransition::AllowSceneActivation() {
  if (s_instance && s_instance->_loadingSceneOperation)
    s_instance->_loadingSceneOperation->allowActivation = true;
  s_isSwitching = false;
}

void SceneTransition::ResetStaticsForTests() {
  s_instance = nullptr;
  s_isSwitching = false;
  s_shouldPlayOpeningAnimation = false;
  s_adInitializator = nullptr;
}

}  // namespace Korvane::Scenes
