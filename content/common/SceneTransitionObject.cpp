/*
 * Assembles one scene root from an animation controller, the transition logic and the ad
 * components. The controller gets both its clips and their triggers before the transition
 * component is added beside it. The two flags are passed straight on to the ad component.
 */
#include "content/common/SceneTransitionObject.h"

#include "engine/graphics/AnimationController.h"
#include "kits/ads/AdEventPump.h"
#include "src/ads/AdInitializator.h"
#include "src/scenes/SceneTransition.h"

namespace content {

using Korvane::Scenes::SceneTransition;

engine::SceneObject& AddSceneTransition(engine::Scene& scene, bool showBanner,
                                        bool showInterstitial) {
  auto& object = scene.CreateRoot("SceneTransition");
  auto& animator = object.AddComponent<engine::AnimationController>();
  // Closing names an event for its end; opening passes an empty name.
  animator.AddClip({SceneTransition::SceneClosingTrigger, kSceneClosingSeconds,
                    SceneTransition::AnimationOverEvent});
  animator.AddClip({SceneTransition::SceneOpeningTrigger, kSceneOpeningSeconds, ""});
  animator.MapTrigger(SceneTransition::SceneClosingTrigger, SceneTransition::SceneClosingTrigger);
  animator.MapTrigger(SceneTransition::SceneOpeningTrigger, SceneTransition::SceneOpeningTrigger);
  object.AddComponent<SceneTransition>();
  object.AddComponent<Korvane::Ads::AdInitializator>(showBanner, showInterstitial);
  object.AddComponent<adkit::AdEventPump>();
  return object;
}

}  // namespace content
