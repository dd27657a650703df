#include "engine/physics/PhysicsEvents.h"

#include <vector>

#include "engine/Lifecycle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Snapshot of the components that hear about `collider`: a hook may add components,
// and everything here stays allocated until the end of the frame.
std::vector<Component*> Recipients(Collider& collider) {
  std::vector<Component*> recipients;
  auto addFrom = [&](SceneObject& object) {
    if (!object.IsLive() || !object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
      if (component->IsCreated() && !component->IsDestroyed())
        recipients.push_back(component.get());
  };
  addFrom(collider.Object());
  if (Rigidbody* body = collider.AttachedRigidbody(); body && &body->Object() != &collider.Object())
    addFrom(body->Object());
  return recipients;
}

template <class Hook>
void Deliver(Collider& receiver, const char* hookName, Hook hook) {
  for (Component* component : Recipients(receiver)) {
    if (component->IsDestroyed()) continue;
    Lifecycle::Call(*component, hookName, [&] { hook(*component); });
  }
}

}  // namespace

void DeliverCollisionBegan(const Contact& contact) {
  Deliver(*contact.collider, "collision began",
          [&](Component& component) { component.OnCollisionBegan(contact); });
}

void DeliverTriggerEntered(Collider& receiver, Collider& other) {
  Deliver(receiver, "trigger entered",
          [&](Component& component) { component.OnTriggerEntered(other); });
}

void DeliverTriggerLeft(Collider& receiver, Collider& other) {
  Deliver(receiver, "trigger left", [&](Component& component) { component.OnTriggerLeft(other); });
}

}  // namespace engine
