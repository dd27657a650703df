#pragma once
// A solid or trigger volume on a scene object. It belongs to the nearest active
// Rigidbody on its object or an ancestor, or to none (static scenery). The rules of
// contacts and triggers are written down in Physics.h.
#include <span>

#include "engine/Component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// A collider as placed in the world, scale applied.
struct ColliderGeometry {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  Vec3 halfSize{0, 0, 0};  // a box's, along its own axes
  float radius = 0;        // a sphere's
  Vec3 position{0, 0, 0};  // the centre
  Quat rotation{1, 0, 0, 0};

  bool operator==(const ColliderGeometry&) const = default;
};

class Collider : public Component {
 public:
  static constexpr bool kPhysicsPart = true;
  Collider() { MarkPhysicsPart(); }
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center{0, 0, 0};  // local units

  // Where the collider is now, from its object's world transform.
  virtual ColliderGeometry Geometry() const = 0;
  // The collider's own numbers its geometry is made from: while they and the transforms
  // of its object and the parents stay the same, so does the geometry.
  struct Shape {
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};  // a box's size; a sphere's radius in x

    bool operator==(const Shape&) const = default;
  };
  virtual Shape OwnShape() const = 0;
  // Where the collider keeps the numbers of its own size (a box's three, a sphere's
  // radius), in the order OwnShape gives them: a watcher compares them in place.
  virtual std::span<const float> SizeNumbers() const = 0;
  // The nearest active and enabled body on this object or above; nullptr for none.
  Rigidbody* AttachedRigidbody() const;

  // A collider destroyed during a frame reports leaving its triggers as it goes.
  void OnDestroyed() override;

 protected:
  // The object's world scale along its own axes.
  Vec3 WorldScale() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // the world holding this collider's solver object
  int sceneIndex_ = -1;            // its place among the colliders taking part, in scene order
};

}  // namespace engine
