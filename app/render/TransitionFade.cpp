/*
 * Reads how dark a scene switch is from the clips its active animators are playing, and lays that
 * much black over the whole picture. When several fades play at once the darkest wins, and with
 * none the amount is 0.
 */
#include "app/render/TransitionFade.h"

#include <algorithm>

#include "engine/graphics/AnimationController.h"
#include "src/scenes/SceneTransition.h"

namespace app::render {

float FadeAmount(const engine::Scene& scene) {
  using Korvane::Scenes::SceneTransition;
  float amount = 0;
  for (const auto* animator : scene.FindComponents<engine::AnimationController>()) {
    const engine::AnimationClip* clip = animator->CurrentClip();
    if (!clip || !animator->IsActiveAndEnabled()) continue;
    const float time = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
    if (clip->name == SceneTransition::SceneClosingTrigger) amount = std::max(amount, time);
    // An opening clip a quarter through leaves 0.75 of the black.
    if (clip->name == SceneTransition::SceneOpeningTrigger) amount = std::max(amount, 1 - time);
  }
  return amount;
}

void DrawFade(Surface& surface, float amount) {
  if (amount <= 0) return;
  const engine::Color black{0, 0, 0, std::min(amount, 1.0f)};
  for (int y = 0; y < surface.Height(); ++y) surface.BlendSpan(y, 0, surface.Width(), black);
}

}  // namespace app::render
