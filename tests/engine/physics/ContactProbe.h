/*
 * Turns physics hooks into journal lines, so that a test can check which events came, and in what
 * order, by comparing strings.
 */
#pragma once
// Records the physics events its object hears into the journal, as
// "label.hook:other-object", and keeps the last contact.
#include <stdexcept>
#include <string>

#include "engine/core/Probe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace test {

class ContactProbe : public engine::Component {
 public:
  explicit ContactProbe(std::string label, bool throwsOnCollision = false)
      : label_(std::move(label)), throws_(throwsOnCollision) {}

  void OnCollisionBegan(const engine::Contact& contact) override {
    // The contact and the journal line are stored before the throw, so a faulty probe still leaves
    // its trace.
    lastContact = contact;
    Record("hit", *contact.other);
    if (throws_) throw std::runtime_error("probe failed");
  }
  void OnTriggerEntered(engine::Collider& other) override { Record("enter", other); }
  void OnTriggerLeft(engine::Collider& other) override { Record("leave", other); }

  engine::Contact lastContact;

 private:
  // Names the object that holds the collider, not the one with the body: a car whose collider sits
  // on its child Shell is written as Shell.
  void Record(const char* hook, engine::Collider& other) {
    Journal().push_back(label_ + "." + hook + ":" + other.Object().Name());
  }
  std::string label_;
  bool throws_;
};

}  // namespace test
