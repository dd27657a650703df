/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and the handle. The
 * setters end in Set, which clamps, rounds, stores, updates the parts and then notifies, in that
 * order, so listeners already see the new value and the moved parts. The range setters change
 * their bound first and pass the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Lifecycle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::NormalizedValue() const {
  const float range = max_ - min_;
  // An empty range would divide by zero. A reversed one still works, as both signs cancel: with
  // min 10 and max 0, a value of 10 gives 0 and a value of 0 gives 1.
  return range == 0 ? 0 : std::clamp((value_ - min_) / range, 0.0f, 1.0f);
}

void Slider::SetMinValue(float min) {
  min_ = min;
  Set(value_, true);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Set(value_, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::SetNormalizedValue(float normalized) {
  Set(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f), true);
}

int Slider::AddValueChangedListener(std::function<void(float)> listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Slider::RemoveValueChangedListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Slider::RemoveAllListeners() {
  listeners_.clear();
}

void Slider::OnEnabled() {
  ShowValue();
}

void Slider::Describe(nlohmann::json& out) const {
  out["min"] = min_;
  out["max"] = max_;
  out["value"] = value_;
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;  // not a position on the slider
  // A maximum below the minimum leaves the range between the two, whichever is higher.
  const float low = std::min(min_, max_), high = std::max(min_, max_);
  value = std::clamp(value, low, high);
  // Rounding can step past a fractional end of the range; the range wins.
  if (wholeNumbers_) value = std::clamp(std::round(value), low, high);
  // Compared after clamping and rounding, so setting 5 on a 0..1 slider that is already at 1
  // notifies nobody.
  const bool changed = value != value_;
  value_ = value;
  // Runs even when the value is unchanged, because a new range moves its position: 1 in 0..1 sits
  // at 1, but in 0..2 at 0.5.
  ShowValue();
  if (!changed || !notify) return;
  const auto listeners = listeners_;  // listeners may change the list
  for (const auto& entry : listeners)
    Lifecycle::Call(*this, "value changed", [&] { entry.second(value); });
}

void Slider::ShowValue() {
  const float at = NormalizedValue();
  if (fillRect) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = at;
  }
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = at;
}

}  // namespace engine
