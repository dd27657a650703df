#pragma once
// An on-screen control held from a pointer press on it until that press ends, wherever the
// pointer goes meanwhile: a pedal or an arrow button. Two fingers on it hold it until both
// have lifted. While held, its image is shaded.
#include "engine/Color.h"
#include "engine/ui/PointerHandler.h"

namespace vehicle {

class HoldButton : public engine::PointerHandler {
 public:
  float pressedShade = 0.7f;  // the image's colour is multiplied by this while held

  bool Held() const { return presses_ > 0; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  // A hidden control gets no release, so it lets go when hidden.
  void OnDisabled() override;

  void Describe(nlohmann::json& out) const override;

 private:
  void Let();

  int presses_ = 0;  // the pointers pressing it
  engine::Color releasedColor_;
};

}  // namespace vehicle
