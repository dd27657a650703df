/*
 * Names the camera views and computes the fixed poses of the top and rear views. Both pose
 * functions depend only on their arguments, so easing and applying the pose to a camera are left
 * to the caller. A pose carries its own field of view and near clip, because the views differ in
 * lens as well as in place.
 */
#include "kits/vehicle/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"

namespace vehicle {
namespace {

constexpr float kTopFieldOfView = 60;
constexpr float kTopMargin = 1.15f;  // a little more ground than asked, around the edges
constexpr float kRearFieldOfView = 80;
constexpr float kRearHeight = 1.1f;     // metres above the car's origin
constexpr float kRearBehind = 0.15f;    // metres behind the bumper, clear of the shell
constexpr float kRearDownDegrees = 25;  // so the ground just behind the car shows

}  // namespace

std::string ToString(CameraView view) {
  switch (view) {
    case CameraView::Chase:
      return "chase";
    case CameraView::Top:
      return "top";
    case CameraView::Rear:
      return "rear";
  }
  return "chase";
}

std::optional<CameraView> CameraViewNamed(const std::string& name) {
  // Relies on the enum's values running from 0 to kCameraViewCount - 1 without gaps.
  for (int index = 0; index < kCameraViewCount; ++index)
    if (ToString(static_cast<CameraView>(index)) == name) return static_cast<CameraView>(index);
  return std::nullopt;
}

CameraPose TopViewPose(engine::Vec3 centre, engine::Vec3 heading, float aspect) {
  const float halfTan = std::tan(glm::radians(kTopFieldOfView / 2));
  const float forLength = kTopViewLength / 2 / halfTan;
  // At aspect 0.5 the width decides: 4 / (0.577 * 0.5) is 13.9 against 8.7 for the length, so the
  // height is about 15.9.
  const float forWidth = kTopViewWidth / 2 / (halfTan * std::max(aspect, 0.1f));
  const float height = std::max(kTopViewLowest, std::max(forLength, forWidth) * kTopMargin);
  CameraPose pose;
  pose.position = centre + engine::Vec3(0, height, 0);
  // The heading serves as the up direction, since world up is parallel to a straight-down view and
  // would leave the roll undefined.
  pose.rotation = glm::quatLookAtLH(engine::Vec3(0, -1, 0), heading);
  pose.fieldOfView = kTopFieldOfView;
  pose.nearClip = height - kTopViewCutHeight;
  return pose;
}

CameraPose RearViewPose(const engine::Transform& car, const engine::BoxCollider& shell) {
  const float rear = shell.center.z - shell.size.z / 2 - kRearBehind;
  CameraPose pose;
  pose.position = car.TransformPoint({shell.center.x, kRearHeight, rear});
  const engine::Quat back = glm::angleAxis(glm::pi<float>(), engine::Vec3(0, 1, 0));
  const engine::Quat down = glm::angleAxis(glm::radians(kRearDownDegrees), engine::Vec3(1, 0, 0));
  // Applied right to left: tip down about the camera's own x axis, turn half round, then follow
  // the car.
  pose.rotation = car.Rotation() * back * down;
  pose.fieldOfView = kRearFieldOfView;
  return pose;
}

}  // namespace vehicle
