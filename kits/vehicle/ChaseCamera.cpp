/*
 * Finds the player's car and each frame places the camera for the chosen view. OnFrame renews a
 * lost target, then runs Top, Rear or Chase; the first two go through Apply, while Chase sets the
 * lens and transform itself. The placed_ flag links them: while it is false, Ease returns 1 and
 * the camera jumps to its spot instead of gliding from an unrelated one.
 */
#include "kits/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"

namespace vehicle {
namespace {

using engine::Vec3;

Vec3 Flat(Vec3 direction) {
  return {direction.x, 0, direction.z};
}

// The car's heading flattened onto the ground; for a car standing on its nose or tail,
// the way its roof faces.
Vec3 Heading(const engine::Transform& car) {
  Vec3 heading = Flat(car.Forward());
  if (glm::length(heading) < 1e-3f) heading = Flat(-car.Up());
  if (glm::length(heading) < 1e-3f) return {0, 0, 1};
  return glm::normalize(heading);
}

bool PartOf(const engine::Collider& collider, const CarController& car) {
  for (const engine::SceneObject* object = &collider.Object(); object; object = object->Parent())
    if (object == &car.Object()) return true;
  return false;
}

}  // namespace

CarController* ChaseCamera::FindTarget() const {
  engine::Scene* scene = Object().GetScene();
  if (!scene) return nullptr;
  // An enabled player car wins; the second pass accepts one whose controller is switched off.
  for (CarController* car : scene->FindComponents<CarController>())
    if (car->Object().Tag() == "Player" && car->IsActiveAndEnabled()) return car;
  for (CarController* car : scene->FindComponents<CarController>())
    if (car->Object().Tag() == "Player") return car;
  return nullptr;
}

void ChaseCamera::BeforeFirstFrame() {
  if (const auto* camera = GetComponent<engine::Camera>()) {
    // Kept because Top and Rear overwrite the lens, and Chase must put these values back.
    chaseFieldOfView_ = camera->fieldOfView;
    chaseNearClip_ = camera->nearClip;
  }
}

void ChaseCamera::SetView(CameraView view) {
  if (view == view_) return;
  view_ = view;
  // The next frame jumps to the new view. Choosing the current view returns earlier, so it causes
  // no jump.
  placed_ = false;
}

void ChaseCamera::OnFrame() {
  if (!target_ || target_->IsDestroyed() || !target_->Object().ActiveInHierarchy()) {
    target_ = FindTarget();
    placed_ = false;
  }
  if (!target_) return;
  const engine::Transform& car = target_->GetTransform();
  const auto* shell = target_->GetComponent<engine::BoxCollider>();
  if (view_ == CameraView::Top) {
    Top(car);
  } else if (view_ == CameraView::Rear && shell) {
    // Without a box collider there is no bumper to measure from, so the rear view falls back to
    // Chase.
    Rear(car);
  } else {
    Chase(car);
  }
  placed_ = true;
}

float ChaseCamera::Ease() const {
  // The exponential makes the glide independent of frame rate: a rate times time of 0.1 leaves
  // e^-0.1 of the gap, and two frames of 0.05 leave the same.
  return placed_ ? 1 - std::exp(-followRate * engine::Time::DeltaTime()) : 1.0f;
}

void ChaseCamera::Top(const engine::Transform& car) {
  const float share = Ease();
  const Vec3 heading = Heading(car);
  topHeading_ = placed_ ? glm::normalize(topHeading_ + (heading - topHeading_) * share) : heading;
  // Turned right round in one frame, the eased heading would pass through nothing.
  if (!std::isfinite(topHeading_.x)) topHeading_ = heading;
  const Vec3 was = GetTransform().Position();
  const Vec3 centre = placed_ ? was + (car.Position() - was) * share : car.Position();
  // Only x and z are eased. The old position's y is the camera's height, so the car's own y is
  // used as the ground level.
  Apply(TopViewPose({centre.x, car.Position().y, centre.z}, topHeading_,
                    engine::Camera::ScreenAspect()));
}

void ChaseCamera::Rear(const engine::Transform& car) {
  // Dereferenced unchecked: OnFrame comes here only when the car has the collider.
  Apply(RearViewPose(car, *target_->GetComponent<engine::BoxCollider>()));
}

void ChaseCamera::Apply(const CameraPose& pose) {
  GetTransform().SetPosition(pose.position);
  GetTransform().SetRotation(pose.rotation);
  if (auto* lens = GetComponent<engine::Camera>()) {
    lens->fieldOfView = pose.fieldOfView;
    lens->nearClip = pose.nearClip;
  }
}

void ChaseCamera::Chase(const engine::Transform& car) {
  if (auto* lens = GetComponent<engine::Camera>()) {
    lens->fieldOfView = chaseFieldOfView_;
    lens->nearClip = chaseNearClip_;
  }
  const Vec3 focus = car.Position() + Vec3(0, lookHeight, 0);
  const Vec3 spot = car.Position() - Heading(car) * distance + Vec3(0, height, 0);

  engine::Transform& camera = GetTransform();
  Vec3 position = spot;
  if (placed_) position = camera.Position() + (spot - camera.Position()) * Ease();
  // Looking from the car out to the camera, the first thing in the way that is not the
  // car itself decides how far out the camera may be. The ray passes through the car's
  // body; anything else on the car is stepped past.
  const auto* body = target_->GetComponent<engine::Rigidbody>();
  const Vec3 out = position - focus;
  float reach = glm::length(out);
  if (reach > 1e-3f) {
    const Vec3 direction = out / reach;
    Vec3 from = focus;
    float left = reach;
    while (left > 0) {
      const auto hit = engine::Physics::Raycast(from, direction, left, false, body);
      if (!hit) break;
      if (!PartOf(*hit->collider, *target_)) {
        // Measured from the focus, not from the ray's latest start, which may have moved past
        // parts of the car. The floor of 0 keeps a wall nearer than wallMargin from putting the
        // camera on the far side of the focus.
        reach = std::max(0.0f, glm::length(hit->point - focus) - wallMargin);
        break;
      }
      // Past the car's own shell, and on.
      from = hit->point + direction * 0.01f;
      // With a reach of 6 and a part of the car hit at 1.5, the ray restarts at 1.51 with 4.49
      // left.
      left = reach - glm::length(from - focus);
    }
    position = focus + direction * reach;
  }
  // Comes after the wall test, which can pull the camera lower, and before LookAt, which must aim
  // from the final position.
  position.y = std::max(position.y, groundClearance);
  camera.SetPosition(position);
  camera.LookAt(focus);
}

}  // namespace vehicle
