#pragma once
// An on-screen steering wheel, turned by dragging the pointer around its centre. Its turn
// of -maxTurnDegrees..maxTurnDegrees (clockwise positive) is the steering -1..1; let go,
// it turns back to the centre. A mark on its rim shows the turn.
#include <optional>

#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
}

namespace vehicle {

class SteeringWheel : public engine::PointerHandler {
 public:
  float maxTurnDegrees = 180;
  float returnDegreesPerSecond = 540;
  // The mark, a child centred on the wheel, placed this far from the centre along the turn.
  engine::RectTransform* rimMark = nullptr;
  float rimMarkRadius = 0;

  float Steer() const { return turn_ / maxTurnDegrees; }
  float TurnDegrees() const { return turn_; }
  bool Grabbed() const { return grabbed_; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDisabled() override;
  void OnFrame() override;

  void Describe(nlohmann::json& out) const override;

 private:
  // Clockwise from straight up, in degrees; nothing too near the centre to tell.
  std::optional<float> AngleAt(engine::Vec2 screenPoint) const;
  void ShowTurn();

  bool grabbed_ = false;
  float turn_ = 0;
  std::optional<float> lastAngle_;
};

}  // namespace vehicle
