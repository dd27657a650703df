/*
 * Turns pointer drags into a clamped turn by adding up the angle changes between pointer
 * positions. Press, drag and release keep grabbed_ and lastAngle_, and OnFrame unwinds turn_ only
 * while nothing holds the wheel. Each change of turn_ is followed by ShowTurn, so the mark stays
 * in step.
 */
#include "kits/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {
namespace {

// Pointer positions nearer the centre than this share of the wheel's radius give no angle.
constexpr float kDeadCentre = 0.1f;

float DegreesFromRadians(float radians) {
  return radians * 180.0f / std::numbers::pi_v<float>;
}

// The same turn, taken the short way round: -180..180.
float ShortWay(float degrees) {
  return std::remainder(degrees, 360.0f);
}

}  // namespace

void SteeringWheel::OnPointerDown(const engine::PointerEvent& event) {
  grabbed_ = true;
  lastAngle_ = AngleAt(event.position);
}

void SteeringWheel::OnDrag(const engine::PointerEvent& event) {
  if (!grabbed_) return;
  const std::optional<float> angle = AngleAt(event.position);
  // Near the centre lastAngle_ is kept, so the next clear position is measured from the last clear
  // one.
  if (!angle) return;
  // After a press at the centre, the first clear position only sets the reference. Going from 170
  // to -170 gives -340, which ShortWay makes +20.
  if (lastAngle_)
    turn_ = std::clamp(turn_ + ShortWay(*angle - *lastAngle_), -maxTurnDegrees, maxTurnDegrees);
  lastAngle_ = angle;
  ShowTurn();
}

void SteeringWheel::OnPointerUp(const engine::PointerEvent&) {
  grabbed_ = false;
  lastAngle_.reset();
}

// Hidden, it gets no release: it lets go and stands straight.
void SteeringWheel::OnDisabled() {
  grabbed_ = false;
  lastAngle_.reset();
  turn_ = 0;
  ShowTurn();
}

void SteeringWheel::OnFrame() {
  if (grabbed_ || turn_ == 0) return;
  const float back = returnDegreesPerSecond * engine::Time::DeltaTime();
  // The stop at 0 keeps the wheel from swinging past the centre: at 540 degrees per second a 0.02
  // s frame takes off 10.8, so 5 becomes 0.
  turn_ = turn_ > 0 ? std::max(0.0f, turn_ - back) : std::min(0.0f, turn_ + back);
  ShowTurn();
}

std::optional<float> SteeringWheel::AngleAt(engine::Vec2 screenPoint) const {
  const auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Rect area = rect->ScreenRect();
  const engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
  const engine::Vec2 offset = screenPoint - centre;
  const float radius = std::min(area.width, area.height) / 2;
  if (glm::length(offset) <= radius * kDeadCentre) return std::nullopt;
  // x goes first, so 0 is straight up and an offset of (1, 0) gives 90.
  return DegreesFromRadians(std::atan2(offset.x, offset.y));
}

void SteeringWheel::ShowTurn() {
  if (!rimMark) return;
  const float radians = turn_ * std::numbers::pi_v<float> / 180.0f;
  rimMark->anchoredPosition = {rimMarkRadius * std::sin(radians),
                               rimMarkRadius * std::cos(radians)};
}

void SteeringWheel::Describe(nlohmann::json& out) const {
  out["turnDegrees"] = turn_;
  out["steer"] = Steer();
  out["grabbed"] = grabbed_;
}

}  // namespace vehicle
