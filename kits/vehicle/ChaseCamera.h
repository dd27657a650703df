#pragma once
// Follows the player's car (the object tagged "Player" that carries a CarController,
// looked up again whenever it is missing) in one of three views:
// - chase: from behind and above, easing towards its spot so the view does not jerk, and
//   turning with the car's heading on the ground, not its tilt. A wall between the car and
//   that spot pulls the camera in front of the wall; it never sinks below the ground.
// - top: straight above the car, its nose up the screen, easing after its position and
//   heading (CameraView.h).
// - rear: fixed at the rear bumper looking back, for reversing.
// A change of view jumps to the new one's spot.
#include "engine/Component.h"
#include "kits/vehicle/CameraView.h"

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

  void BeforeFirstFrame() override;
  void OnFrame() override;

  CameraView View() const { return view_; }
  void SetView(CameraView view);

  // The car followed now, or nullptr.
  const CarController* Target() const { return target_; }

 private:
  CarController* FindTarget() const;
  void Chase(const engine::Transform& car);
  void Top(const engine::Transform& car);
  void Rear(const engine::Transform& car);
  void Apply(const CameraPose& pose);
  float Ease() const;

  CarController* target_ = nullptr;
  CameraView view_ = CameraView::Chase;
  bool placed_ = false;  // the first frame with a car jumps to its spot
  engine::Vec3 topHeading_{0, 0, 1};

  // The camera's own lens, which the other views change.
  float chaseFieldOfView_ = 60;
  float chaseNearClip_ = 0.3f;
};

}  // namespace vehicle
