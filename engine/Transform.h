#pragma once
// Position, rotation and scale of a scene object relative to its parent. Left-handed,
// y up, z forward. Euler angles are degrees (pitch x, yaw y, roll z), applied roll, then
// pitch, then yaw, so pitch p and yaw a turn forward into (sin a cos p, -sin p, cos a cos p).
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(Quat rotation);  // each angle in 0..360

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Touched();
  }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    Touched();
  }
  Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) {
    localRotation_ = QuatFromEuler(degrees);
    Touched();
  }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Touched();
  }

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

  enum class Space { Self, World };
  void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void LookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));

  // Point transforms between this object's local space and the world.
  glm::mat4 LocalToWorld() const;
  // The object was put under another parent: the world pose kept for it no longer holds.
  void ParentChanged() { worldStamp_ = 0; }
  Vec3 TransformPoint(Vec3 local) const;

  // A number no transform had before, taken whenever this one is set. The highest along
  // the chain of parents changes whenever the world pose may have, so a copy of the
  // world pose can tell cheaply that it is still right.
  std::uint64_t Stamp() const { return stamp_; }
  std::uint64_t ChainStamp() const;
  // The newest stamp of any transform: while it stays, no transform has been set.
  static std::uint64_t LatestStamp() { return lastStamp_; }
  // The newest stamp of a transform with a collider, body or wheel set on its object or
  // below: while it stays, nothing the physics holds has been moved by its owner.
  static std::uint64_t LatestPhysicsStamp() { return lastPhysicsStamp_; }
  // The transforms with a collider, body or wheel set on their object or below, in the
  // order they were set: the n-th noted (counted from the start) stays readable until
  // kMoveLog more have been noted. One set again with nothing read in between is noted
  // once. The physics world reads them to look only at what lies below a moved transform;
  // the addresses are only compared, never followed, as one may have been freed since.
  static constexpr std::uint64_t kMoveLog = 64;
  // How many have been noted so far; the next one set, even the last one again, is noted.
  static std::uint64_t ReadPhysicsMoves() {
    lastNoted_ = nullptr;
    return physicsMoves_;
  }
  static const Transform* PhysicsMove(std::uint64_t n) { return moveLog_[n % kMoveLog]; }

 private:
  void Touched() {
    stamp_ = ++lastStamp_;
    NoteIfPhysics();
  }
  // Takes the stamp down as the latest physics stamp and notes the move, when the object
  // carries physics parts.
  void NoteIfPhysics();
  // Looked up again whenever the scene's physics version changed; true outside a scene.
  bool CarriesPhysicsParts() const;

  static inline std::uint64_t lastStamp_ = 0;
  static inline std::uint64_t lastPhysicsStamp_ = 0;
  static inline std::array<const Transform*, kMoveLog> moveLog_{};
  static inline std::uint64_t physicsMoves_ = 0;
  static inline const Transform* lastNoted_ = nullptr;
  mutable std::uint64_t carriesVersion_ = 0;  // the physics version `carries_` was found at
  mutable bool carries_ = true;
  mutable glm::mat4 world_{1};
  mutable std::uint64_t worldStamp_ = 0;  // the chain stamp `world_` was made at; 0: none
  SceneObject& owner_;
  std::uint64_t stamp_ = ++lastStamp_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
