#pragma once
// The one path of every scene switch: a closing animation over the current scene while the
// next loads with its activation held back; at the closing animation's end the scene's ad
// controller offers an interstitial, and the activation is released when it is over (or
// was never shown); the new scene then plays its opening animation. One per scene, on an
// object that also carries the scene's AnimationController and AdInitializator.
#include <memory>

#include "engine/Component.h"
#include "src/scenes/SceneEnum.h"

namespace engine {
class AnimationController;
class LoadOperation;
}  // namespace engine

namespace Korvane::Ads {
class AdInitializator;
}

namespace Korvane::Scenes {

class SceneTransition : public engine::Component {
 public:
  static constexpr const char* SceneClosingTrigger = "SceneClosing";
  static constexpr const char* SceneOpeningTrigger = "SceneOpening";
  // The closing clip's end event, which calls OnAnimationOver.
  static constexpr const char* AnimationOverEvent = "OnAnimationOver";

  // A request made while a switch is in progress is dropped.
  static void SwitchScene(SceneEnum scene);
  // Replaces the current scene at once: no animation, no advertisement, no switch state.
  static void SwitchSceneQuickly(SceneEnum scene);

  void BeforeFirstFrame() override;
  void OnDestroyed() override;
  void OnAnimationEvent(std::string_view event) override;

  void OnAnimationOver();
  void AllowSceneActivation();

  static bool IsSwitching() { return s_isSwitching; }
  static bool ShouldPlayOpeningAnimation() { return s_shouldPlayOpeningAnimation; }
  static SceneTransition* Instance() { return s_instance; }
  const std::shared_ptr<engine::LoadOperation>& LoadingSceneOperation() const {
    return _loadingSceneOperation;
  }
  // The process-start state of the statics, for tests.
  static void ResetStaticsForTests();

 private:
  static inline SceneTransition* s_instance = nullptr;
  static inline bool s_isSwitching = false;
  static inline bool s_shouldPlayOpeningAnimation = false;
  static inline Ads::AdInitializator* s_adInitializator = nullptr;

  engine::AnimationController* _animator = nullptr;
  std::shared_ptr<engine::LoadOperation> _loadingSceneOperation;
};

}  // namespace Korvane::Scenes
