#pragma once
// Small physics for cars on a flat ground: bodies, box and sphere colliders, contacts
// and triggers. StepPhysics (FrameSystems.h) runs once per frame, before OnFrame.
//
// Rules:
// - The ground is the plane y = 0. A body that is not kinematic rests on it with the
//   lowest point of its solid colliders (its position when it has none); the ground
//   is not a collider and raises no events, so scenes add no collider for it.
// - A body moves by its velocity each step; gravity (when used), forces and drag change
//   the velocity first. A fast step is split so no body moves more than kMaxTravel at once.
// - Only active, enabled colliders take part. Two colliders of the same object or of the
//   same body never meet.
// - Solid pairs: at least one side must be a body that is not kinematic. When two begin
//   touching, every component of both objects (and of each side's body object, when the
//   body sits higher up) gets OnCollisionBegan once; they are pushed apart along the
//   normal, shared by inverse mass, and lose the velocity that drives them together.
//   They keep touching while less than kContactSkin apart, so a car resting against a
//   wall hits it once.
// - Trigger pairs: any collider, body or not, entering a trigger (or two triggers
//   meeting). OnTriggerEntered(other) when the overlap begins, OnTriggerLeft(other) when
//   it ends: by moving apart, by either side being deactivated or disabled (found by the
//   next step), or by either side being destroyed during a frame (at that frame's end).
//   A scene being torn down reports nothing.
// - Events go to every created component of the receiving object, enabled or not; an
//   exception escaping one is logged and the step goes on. Pairs are handled in scene
//   order, so runs repeat exactly.
#include <optional>

#include "engine/Transform.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
};

class Physics {
 public:
  static constexpr float kGravity = 9.81f;      // metres per second squared, downwards
  static constexpr float kContactSkin = 0.02f;  // metres
  static constexpr float kMaxTravel = 0.25f;    // metres per sub-step
  static constexpr int kMaxSubSteps = 8;

  // The nearest active collider of the active scene hit by the ray within maxDistance;
  // triggers only when asked for. The ground is not hit.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           bool hitTriggers = false);
};

}  // namespace engine
