#pragma once
// The three ways the city camera can look at the player's car, and where the top and rear
// views put the camera. The chase view's pose is ChaseCamera's own, since it eases and
// dodges walls.
#include <optional>
#include <string>

#include "engine/Transform.h"

namespace engine {
class BoxCollider;
}

namespace vehicle {

enum class CameraView { Chase = 0, Top = 1, Rear = 2 };
inline constexpr int kCameraViewCount = 3;

// "chase", "top", "rear"; and back, nothing for another word.
std::string ToString(CameraView view);
std::optional<CameraView> CameraViewNamed(const std::string& name);

struct CameraPose {
  engine::Vec3 position{0, 0, 0};
  engine::Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;   // metres in front of the camera that are not drawn
};

// Ground around the car that the top view keeps in sight: across the car and along it.
inline constexpr float kTopViewWidth = 8;    // metres
inline constexpr float kTopViewLength = 10;  // metres
inline constexpr float kTopViewLowest = 8;   // metres above the car, however wide the screen

// Above this the top view shows nothing, like a plan: the bay's marker floating over the
// car, tree crowns and roofs would hide the car and the lines around it.
inline constexpr float kTopViewCutHeight = 2.5f;  // metres above the car

// Straight above `centre`, looking down, `heading` (flat, unit) towards the top of the
// screen, high enough that kTopViewWidth by kTopViewLength of ground shows on a screen of
// `aspect` (width / height).
CameraPose TopViewPose(engine::Vec3 centre, engine::Vec3 heading, float aspect);

// At the car's rear bumper, low, looking back and a little down with a wide lens.
CameraPose RearViewPose(const engine::Transform& car, const engine::BoxCollider& shell);

}  // namespace vehicle
