#pragma once
// A horizontal slider, minimum at the left. A press or a held drag over it sets the value
// from the pointer's x across the slider's own rectangle. The value always stays inside
// the range; the value-changed listeners run only when the value really changes.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class RectTransform;

class Slider : public Component {
 public:
  // Whether the pointer moves it; the setters work either way.
  bool interactable = true;
  // Optional parts in the slider's own subtree that show the value: the fill spans its
  // parent from the left up to the value, the handle sits at the value.
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  float Value() const { return value_; }
  // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
  float NormalizedValue() const;

  // Range changes bring the value back inside the range, notifying when it moves.
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetWholeNumbers(bool wholeNumbers);

  // Clamps to the range, rounds when whole numbers, and notifies if the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetNormalizedValue(float normalized);

  // Listeners get the new value, in the order they were added; one that throws is logged
  // as an error of this slider and the others still run. Returns an id for removal.
  int AddValueChangedListener(std::function<void(float)> listener);
  void RemoveValueChangedListener(int id);
  void RemoveAllListeners();

  void OnEnabled() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Set(float value, bool notify);
  void ShowValue();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, std::function<void(float)>>> listeners_;
};

}  // namespace engine
