#pragma once
// Delivery of contact and trigger events to the components of the objects involved:
// the collider's object, and its body's object when the body sits higher up.
#include "engine/physics/Contact.h"

namespace engine {

void DeliverCollisionBegan(const Contact& contact);  // to contact.collider's side
void DeliverTriggerEntered(Collider& receiver, Collider& other);
void DeliverTriggerLeft(Collider& receiver, Collider& other);

}  // namespace engine
