#pragma once
// How a tween's progress (0..1 of its duration) maps to the share of the way covered.
// OutQuad, fast at first and settling at the end, is the default of every tween.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutCubic };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `progress` is clamped to 0..1; every ease gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float progress);

}  // namespace engine
