#pragma once
// The player's car's parking sensors: each frame the gap from its front and its rear
// bumper to the nearest solid thing ahead and behind (walls, parked cars, cones, props;
// not the ground, not triggers), measured over the car's width, and shown on the HUD
// while it is below `range`: a label "0.8 m" and arcs, more of them and redder as the gap
// closes (green above `nearGap`, yellow, red below `closeGap`).
//
// The sound is the window's (app/audio): SoundingGap() is the gap that beeps, the rear
// one only while the car reverses, the front one only while it drives forward.
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class BoxCollider;
class Image;
class Label;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class CarController;

struct SensorDisplay {
  engine::Label* label = nullptr;
  std::vector<engine::Image*> arcs;  // farthest from the car first; lit from the first

  // What the label was last given: the gap in tenths of a metre, and its text.
  std::optional<long> shownTenths;
  std::string shownText;
};

class ParkingSensors : public engine::Component {
 public:
  float range = 2.5f;     // metres; farther shows nothing
  float nearGap = 1.5f;   // metres; above it the arcs are green
  float closeGap = 0.5f;  // metres; below it they are red
  engine::Color far{0.25f, 0.85f, 0.35f, 1};
  engine::Color near{1.0f, 0.82f, 0.15f, 1};
  engine::Color close{0.95f, 0.2f, 0.15f, 1};

  SensorDisplay front, rear;

  void OnFrame() override;

  // Within range, else nothing.
  std::optional<float> FrontGap() const { return frontGap_; }
  std::optional<float> RearGap() const { return rearGap_; }
  std::optional<float> SoundingGap() const { return soundingGap_; }

  // The gap from one end of `car`, whose shell and body these are, to what lies ahead of
  // it (or behind), within `range`.
  static std::optional<float> GapFrom(const CarController& car, const engine::BoxCollider& shell,
                                      const engine::Rigidbody* body, bool front, float range);

  void Describe(nlohmann::json& out) const override;

 private:
  void Show(SensorDisplay& display, std::optional<float> gap);

  std::optional<float> frontGap_, rearGap_, soundingGap_;
};

}  // namespace vehicle
