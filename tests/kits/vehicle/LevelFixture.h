/*
 * Builds the level scene in code and keeps pointers to its parts, so that tests can move the car,
 * let time pass and read the labels and panels. LoadLevel comes first: it sets the pointers, which
 * are null before it and belong to the scene, not to the fixture. Place and Roll act on the car's
 * body, while Hit hands a contact straight to a cone.
 */
#pragma once
// A one-minute level for the vehicle kit's level manager: a 3 x 6 m parking target at
// (0, 10) facing +z with a 2 s hold, two cones, and a 1.8 x 4.4 m car tagged "Player" at
// the origin. Labels, panels and the driving controls sit on a canvas.
#include <string>
#include <vector>

#include "core/SpineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/level/LevelManager.h"
#include "kits/vehicle/level/Obstacle.h"
#include "kits/vehicle/level/ParkingArea.h"
#include "kits/vehicle/level/ParkingLevel.h"

namespace test {

class LevelFixture : public SpineFixture {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  // Without withCar the car is still built, only tagged "Untagged", so a search for "Player"
  // misses it while car, body and carBox stay usable. The arguments are captured by value, so the
  // builder does not depend on this call's locals.
  void LoadLevel(int minutes = 1, bool withCar = true) {
    Load("Level", [this, minutes, withCar](engine::Scene& scene) {
      engine::SceneObject& level = scene.CreateRoot("Level");
      level.AddComponent<vehicle::ParkingLevel>(minutes);
      engine::SceneObject& bay = level.AddChild("Target");
      bay.GetTransform().SetPosition({0, 0, 10});
      target = &bay.AddComponent<vehicle::ParkingArea>();
      // With the car centred in it, the 1.8 x 4.4 m box has 0.6 m to spare on each side and 0.8 m
      // at each end.
      target->size = {3, 6};
      target->holdSeconds = 2;
      // The cones stand 6 m to either side, clear of the straight run along x = 0 to the target.
      coneA = &AddCone(level, "ConeA", {6, 0, 0});
      coneB = &AddCone(level, "ConeB", {-6, 0, 0});

      engine::SceneObject& carObject = scene.CreateRoot("Car");
      carObject.SetTag(withCar ? "Player" : "Untagged");
      car = &carObject.AddComponent<vehicle::CarController>();
      body = &carObject.AddComponent<engine::Rigidbody>();
      body->mass = 1200;
      // The centre is raised by half the height, so the box's underside is at y = 0 when the car
      // is placed there.
      carBox = &carObject.AddComponent<engine::BoxCollider>(engine::Vec3{1.8f, 1.4f, 4.4f},
                                                            engine::Vec3{0, 0.7f, 0});

      engine::SceneObject& ui = scene.CreateRoot("Ui");
      clock = &AddLabel(ui, "Clock");
      hudHits = &AddLabel(ui, "HudHits");
      panelHits = &AddLabel(ui, "PanelHits");
      currentTime = &AddLabel(ui, "CurrentTime");
      countdown = &AddLabel(ui, "Countdown");
      finishPanel = &ui.AddChild("FinishPanel");
      failurePanel = &ui.AddChild("FailurePanel");
      // Both panels start hidden, so finding one active later means that something showed it.
      finishPanel->SetActive(false);
      failurePanel->SetActive(false);
      controls = &ui.AddChild("DrivingControls");

      // The links are set inside the builder, before the first frame runs.
      manager = &scene.CreateRoot("LevelManager").AddComponent<vehicle::LevelManager>();
      manager->clockLabel = clock;
      manager->hitCountLabels = {hudHits, panelHits};
      manager->currentTimeLabel = currentTime;
      manager->parkingCountdownLabel = countdown;
      manager->finishPanel = finishPanel;
      manager->failurePanel = failurePanel;
      manager->drivingControls = controls;
    });
    // Tests therefore start one frame into the level, not at its very beginning.
    Frames(1);
  }

  // Seconds of game time, as whole frames.
  void Wait(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

  void Place(float x, float z, float yaw = 0) {
    body->PlaceAtRest({x, 0, z}, engine::QuatFromEuler({0, yaw, 0}));
  }
  void ParkInTarget() { Place(0, 10); }
  // Keeps the car moving at `velocity` for a while, as a driver holding the pedal would.
  void Roll(engine::Vec3 velocity, double seconds) {
    // Adding 0.5 rounds to the nearest frame. The float kStep is slightly more than 1/60, so 2 s
    // divides to just under 120 and plain truncation would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
      // Set again before every frame, because a frame's simulation may change the velocity.
      body->SetVelocity(velocity);
      Frames(1);
    }
  }

  // What a cone hears when the car's collider begins touching it.
  void Hit(engine::SceneObject& cone) {
    // No frame is needed and the car may be anywhere. The argument has to be an object from
    // AddCone, which has both the collider and the obstacle used here.
    engine::Contact contact;
    contact.collider = cone.GetComponent<engine::BoxCollider>();
    contact.other = carBox;
    contact.otherBody = body;
    cone.GetComponent<vehicle::Obstacle>()->OnCollisionBegan(contact);
  }

  // Same order as the manager's hitCountLabels. Texts makes the matching expected pair, as both
  // labels should read alike.
  std::vector<std::string> HitTexts() const { return {hudHits->text, panelHits->text}; }
  static std::vector<std::string> Texts(const std::string& text) { return {text, text}; }

  // Both halves must hold: a kinematic body with the controller still enabled does not count.
  bool Frozen() const { return body->isKinematic && !car->Enabled(); }

  vehicle::LevelManager* manager = nullptr;
  vehicle::ParkingArea* target = nullptr;
  vehicle::CarController* car = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::BoxCollider* carBox = nullptr;
  engine::SceneObject *coneA = nullptr, *coneB = nullptr;
  engine::Label *clock = nullptr, *hudHits = nullptr, *panelHits = nullptr;
  engine::Label *currentTime = nullptr, *countdown = nullptr;
  engine::SceneObject *finishPanel = nullptr, *failurePanel = nullptr, *controls = nullptr;

 private:
  static engine::SceneObject& AddCone(engine::SceneObject& parent, const std::string& name,
                                      engine::Vec3 position) {
    engine::SceneObject& cone = parent.AddChild(name);
    cone.GetTransform().SetPosition(position);
    cone.AddComponent<engine::BoxCollider>(engine::Vec3{0.4f, 0.8f, 0.4f},
                                           engine::Vec3{0, 0.4f, 0});
    cone.AddComponent<vehicle::Obstacle>();
    return cone;
  }
  static engine::Label& AddLabel(engine::SceneObject& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<engine::Label>();
  }
};

}  // namespace test
