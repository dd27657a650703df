#pragma once
// What a component hears when its object's collider begins touching another solid one.
#include "engine/Transform.h"

namespace engine {

class Collider;
class Rigidbody;

struct Contact {
  Collider* collider = nullptr;    // this side's collider
  Collider* other = nullptr;       // the collider touched
  Rigidbody* otherBody = nullptr;  // the body moving it; nullptr for static scenery
  Vec3 point{0, 0, 0};             // between the two surfaces, world space
  Vec3 normal{0, 1, 0};            // unit, pointing from the other side towards this one
  Vec3 relativeVelocity{0, 0, 0};  // this body's velocity minus the other's, at impact
};

}  // namespace engine
