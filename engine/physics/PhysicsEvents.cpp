#include "engine/physics/PhysicsEvents.h"

#include <vector>

#include "engine/Lifecycle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Snapshot of the components that hear about `collider`: a hook may add components,
// and everything here stays allocated until the end of the frame. Filled into `recipients`,
// which keeps its capacity.
void Recipients(Collider& collider, std::vector<Component*>& recipients) {
  recipients.clear();
  auto addFrom = [&](SceneObject& object) {
    if (!object.IsLive() || !object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
      if (component->IsCreated() && !component->IsDestroyed())
        recipients.push_back(component.get());
  };
  addFrom(collider.Object());
  if (Rigidbody* body = collider.AttachedRigidbody(); body && &body->Object() != &collider.Object())
    addFrom(body->Object());
}

// Spare snapshot lists, one per delivery in progress: a hook may raise events of its own
// (destroying a collider tells its triggers at once), so deliveries nest.
std::vector<std::vector<Component*>> spareLists;
std::size_t listsInUse = 0;

template <class Hook>
void Deliver(Collider& receiver, const char* hookName, Hook hook) {
  if (listsInUse == spareLists.size()) spareLists.emplace_back();
  const std::size_t mine = listsInUse++;
  struct Release {
    ~Release() { --listsInUse; }
  } release;
  Recipients(receiver, spareLists[mine]);
  // By index: a nested delivery may add a spare list, which moves this one.
  for (std::size_t i = 0; i < spareLists[mine].size(); ++i) {
    Component* component = spareLists[mine][i];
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
