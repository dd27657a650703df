#pragma once
// Follows the player's car (the object tagged "Player" that carries a CarController,
// looked up again whenever it is missing) from behind and above, easing towards its spot
// so the view does not jerk, and turning with the car's heading on the ground, not its
// tilt. A wall between the car and that spot pulls the camera in front of the wall; it
// never sinks below the ground.
#include "engine/Component.h"

namespace vehicle {

class CarController;

class ChaseCamera : public engine::Component {
 public:
  float distance = 7;            // metres behind the car
  float height = 2.8f;           // metres above the car's origin
  float lookHeight = 0.9f;       // metres above the car's origin that the camera looks at
  float followRate = 4;          // per second: how quickly the camera closes on its spot
  float wallMargin = 0.3f;       // metres kept in front of a wall
  float groundClearance = 0.4f;  // metres kept above the ground

  void OnFrame() override;

  // The car followed now, or nullptr.
  const CarController* Target() const { return target_; }

 private:
  CarController* FindTarget() const;

  CarController* target_ = nullptr;
  bool placed_ = false;  // the first frame with a car jumps to its spot
};

}  // namespace vehicle
