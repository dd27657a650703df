/*
 * Turns local position, rotation and scale into world values by way of the parents, and back.
 * World setters convert to a local value and use the local setters, so each change takes a new
 * stamp. Those stamps tell when a kept world matrix is out of date and when something the physics
 * holds has moved.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

const Transform* ParentOf(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

float Wrap360(float degrees) {
  // fmod keeps the sign: -90 stays -90 and then becomes 270, while 370 becomes 10.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Rounding can leave 360 itself, which reads better as 0.
  return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
}

}  // namespace

Quat QuatFromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 EulerFromQuat(Quat q) {
  // Inverse of yaw * pitch * roll: read pitch from the rotated forward's height, then
  // yaw and roll from the remaining axes.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[2] is the rotated forward, whose height is -sin(pitch): a height of -0.5 gives pitch 30.
  // Rounding can pass 1, where asin would return NaN.
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  // Near vertical cos(pitch) almost vanishes, and it scales both arguments of each atan2 in this
  // branch, leaving yaw and roll to rounding noise.
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; keep roll 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

glm::mat4 Transform::LocalToWorld() const {
  // Kept while no transform along the chain of parents has been set since.
  const std::uint64_t chain = ChainStamp();
  // Stamps start at 1, so a worldStamp_ of 0 matches no chain and forces a rebuild.
  if (worldStamp_ == chain) return world_;
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  const Transform* parent = ParentOf(owner_);
  world_ = parent ? parent->LocalToWorld() * local : local;
  worldStamp_ = chain;
  return world_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(LocalToWorld() * glm::vec4(local, 1));
}

Vec3 Transform::Position() const {
  const Transform* parent = ParentOf(owner_);
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentOf(owner_);
  SetLocalPosition(parent ? Vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(position, 1))
                          : position);
}

bool Transform::CarriesPhysicsParts() const {
  const Scene* scene = owner_.GetScene();
  if (!scene) return true;
  // Physics versions are never 0 or shared between scenes, so the first look and a move to another
  // scene both search the tree again.
  if (carriesVersion_ != scene->PhysicsVersion()) {
    carries_ = owner_.HoldsPhysicsParts();
    carriesVersion_ = scene->PhysicsVersion();
  }
  return carries_;
}

void Transform::NoteIfPhysics() {
  if (!CarriesPhysicsParts()) return;
  // Raised on a repeated set too; only the log entry is skipped then.
  lastPhysicsStamp_ = stamp_;
  if (lastNoted_ == this) return;
  lastNoted_ = this;
  // The log is a ring of 64: move 64 lands in slot 0 again, over move 0.
  moveLog_[physicsMoves_++ % kMoveLog] = this;
}

std::uint64_t Transform::ChainStamp() const {
  // A new stamp exceeds all earlier ones, so setting any link of the chain makes it the highest:
  // with 3 here and 7 above, a set here gives at least 8.
  std::uint64_t highest = stamp_;
  for (const Transform* parent = ParentOf(owner_); parent; parent = ParentOf(parent->owner_))
    highest = std::max(highest, parent->stamp_);
  return highest;
}

Quat Transform::Rotation() const {
  const Transform* parent = ParentOf(owner_);
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = ParentOf(owner_);
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
  // A unit axis, the usual case, comes out of normalize unchanged: skip its square root.
  const Vec3 unit = glm::dot(axis, axis) == 1.0f ? axis : glm::normalize(axis);
  const Quat turn = glm::angleAxis(glm::radians(degrees), unit);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

}  // namespace engine
