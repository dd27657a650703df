/*
 * Finds a collider's body and scale through the object tree, and takes the collider out of the
 * physics world and the pair store when it goes.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PairStore.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->Forget(*this);
  // Pairs point at their colliders, so none may outlive this one; here they are dropped without
  // telling anyone.
  if (!PairStore::Instance().Empty()) PairStore::Instance().RemoveAll(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  for (SceneObject* object = &Object(); object; object = object->Parent())
    for (const auto& component : object->Components())
      if (auto* body = dynamic_cast<Rigidbody*>(component.get());
          body && body->IsActiveAndEnabled())
        return body;
  return nullptr;
}

void Collider::OnDestroyed() {
  // Outside a frame the whole scene is going, and nobody is left to tell.
  if (!Engine::InFrame()) return;
  // The pairs leave the store before the first handler runs, and are told in the order they began.
  for (const PairStore::Pair& pair : PairStore::Instance().RemoveAll(*this)) {
    if (!pair.trigger) continue;
    // This collider may be either side of the pair.
    Collider& other = pair.first == this ? *pair.second : *pair.first;
    DeliverTriggerLeft(other, *this);
    DeliverTriggerLeft(*this, other);
  }
}

Vec3 Collider::WorldScale() const {
  const glm::mat4 matrix = GetTransform().LocalToWorld();
  // The matrix's first three columns are the object's axes in world space; their lengths are the
  // scale, without its sign.
  return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

}  // namespace engine
