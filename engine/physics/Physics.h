#pragma once
// Physics of bodies, box and sphere colliders, contacts, triggers and ray-cast wheels, on
// a rigid-body solver. StepPhysics (FrameSystems.h) runs once per frame, before OnFrame.
//
// Rules:
// - The world advances in fixed steps of kStep: a frame runs as many as its delta holds
//   and carries the rest to the next frame, at most kMaxStepsPerFrame (a longer stall is
//   dropped, not caught up). The same frames therefore give the same motion every run.
// - The ground is the plane y = 0: bodies rest and slide on it, wheels roll on it. It is
//   not a collider, raises no events and rays do not hit it, so scenes add none for it.
// - A body's solid colliders (on its object and below) move with it as one solid whose
//   centre of mass is their centre. Gravity, forces, contacts and wheels move it; a
//   body whose object is moved by its owner is carried there with its velocity kept.
//   A kinematic body stays where its owner puts it and pushes others without being
//   pushed; switching a body to kinematic stops it at once. A body without solid
//   colliders takes no part. A body that comes to rest falls asleep and stays exactly
//   still until something touches, pushes or drives it.
// - Colliders without a body are scenery: they never move by themselves.
// - Only active, enabled colliders take part. Two colliders of the same object or of the
//   same body never meet.
// - Solid pairs: at least one side must be a body that is not kinematic. When two begin
//   touching, every component of both objects (and of each side's body object, when the
//   body sits higher up) gets OnCollisionBegan once; they keep touching while less than
//   kContactSkin apart, so a car resting against a wall hits it once.
// - Trigger pairs: any collider, body or not, overlapping a trigger (or two triggers
//   overlapping). OnTriggerEntered(other) when the overlap begins, OnTriggerLeft(other)
//   when it ends: by moving apart, by either side being deactivated or disabled (found by
//   the next step), or by either side being destroyed during a frame (at that frame's
//   end). A scene being torn down reports nothing.
// - Events go to every created component of the receiving object, enabled or not; an
//   exception escaping one is logged and the step goes on. After each step the ended
//   trigger pairs are told first, then the new contacts, then the new trigger overlaps,
//   each in scene order of the colliders, so runs repeat exactly. Changes the hooks make
//   take effect at the next step.
#include <optional>

#include "engine/Transform.h"

namespace engine {

class Collider;
class Rigidbody;

// A box moved along a straight line: where it starts, turned as `rotation`, and how far.
struct BoxSweep {
  Vec3 center{0, 0, 0};
  Vec3 halfSize{0.5f, 0.5f, 0.5f};
  Quat rotation{1, 0, 0, 0};
  Vec3 direction{0, 0, 1};
  float maxDistance = 1;
  const Rigidbody* ignore = nullptr;  // a body whose colliders the box passes through
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
};

class Physics {
 public:
  static constexpr float kGravity = 9.81f;  // metres per second squared, downwards
  static constexpr double kStep = 1.0 / 120.0;
  static constexpr int kMaxStepsPerFrame = 120;  // a second: any run step (at most 1 s) keeps up
  static constexpr float kContactSkin = 0.02f;   // metres

  // Queries see the scene as it is: what game code moved since the last step is where
  // its objects are now. (A collider reshaped since the last query, with no transform of
  // an object holding a collider, body or wheel set, or of one above it, set in between,
  // is seen from the next step on.)
  //
  // The nearest active collider of the active scene hit by the ray within maxDistance;
  // triggers only when asked for. The ground is not hit, nor a collider the ray starts in,
  // nor the solid colliders of the ignored body.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           bool hitTriggers = false,
                                           const Rigidbody* ignore = nullptr);
  // The nearest solid collider of the active scene that the swept box meets within its
  // distance; `distance` is how far the box moved before touching it (0 for one it starts
  // in). Never a trigger, nor the ground, nor the ignored body.
  static std::optional<RaycastHit> BoxCast(const BoxSweep& sweep);
};

}  // namespace engine
