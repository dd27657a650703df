#pragma once
// A solid or trigger volume on a scene object. It belongs to the nearest active
// Rigidbody on its object or an ancestor, or to none (static scenery). The rules of
// contacts and triggers are written down in Physics.h.
#include "engine/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center{0, 0, 0};  // local units

  // Where the collider is now, from its object's world transform.
  virtual WorldShape Shape() const = 0;
  Bounds WorldBounds() const { return Shape().GetBounds(); }
  // The nearest active and enabled body on this object or above; nullptr for none.
  Rigidbody* AttachedRigidbody() const;

  // A collider destroyed during a frame reports leaving its triggers as it goes.
  void OnDestroyed() override;

 protected:
  // The object's world scale along its own axes.
  Vec3 WorldScale() const;
};

}  // namespace engine
