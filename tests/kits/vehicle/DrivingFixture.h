#pragma once
// A small driving scene: a canvas with every on-screen control (wheel, pedals, arrow and
// pedal buttons, hand-brake) under one group, the input component, and the player's car (tagged
// "Player", with a controller and a body) standing still at the origin facing +z.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/DriverControls.h"
#include "kits/vehicle/HoldButton.h"
#include "kits/vehicle/SteeringWheel.h"

namespace test {

// The engine's UI fixture gives the fresh engine, the frames and the pointer gestures.
class DrivingFixture : public UiFixture {
 protected:
  // Screen centres of the controls (the canvas is 1280 x 720, one pixel per unit).
  static constexpr engine::Vec2 kWheel{200, 200}, kGasPedal{1200, 150}, kBrakePedal{1080, 150},
      kLeft{100, 400}, kRight{250, 400}, kGasButton{1200, 400}, kBrakeButton{1050, 400},
      kHandbrake{1100, 600};
  static constexpr float kWheelRadius = 100;

  void SetUp() override {
    UiFixture::SetUp();
    engine::Preferences::ResetForTests();
  }
  void TearDown() override {
    UiFixture::TearDown();
    engine::Preferences::ResetForTests();
  }

  // `withCar` false leaves the car out, for a test that spawns it later.
  template <class Input = vehicle::DriverControls>
  engine::Scene& LoadDriving(bool withCar = true) {
    engine::SceneManager::Register("Driving", [this, withCar](engine::Scene& scene) {
      auto& canvas = scene.CreateRoot("Canvas");
      canvas.AddComponent<engine::Canvas>();
      canvas.AddComponent<engine::RectTransform>();
      group = &canvas.AddChild("Controls");
      group->AddComponent<engine::RectTransform>().Stretch();
      vehicle::OnScreenControls controls;
      controls.steeringWheel =
          &Control(*group, "Wheel", kWheel, {2 * kWheelRadius, 2 * kWheelRadius})
               .AddComponent<vehicle::SteeringWheel>();
      controls.gasPedal = &Hold(*group, "GasPedal", kGasPedal);
      controls.brakePedal = &Hold(*group, "BrakePedal", kBrakePedal);
      controls.leftArrow = &Hold(*group, "Left", kLeft);
      controls.rightArrow = &Hold(*group, "Right", kRight);
      controls.gasButton = &Hold(*group, "GasButton", kGasButton);
      controls.brakeButton = &Hold(*group, "BrakeButton", kBrakeButton);
      controls.handbrakeButton = &Hold(*group, "HandbrakeButton", kHandbrake);
      this->controls = controls;
      input = &scene.CreateRoot("Input").AddComponent<Input>(controls);
      if (withCar) AddCar(scene);
    });
    engine::SceneManager::LoadNow("Driving");
    return *engine::SceneManager::Active();
  }

  vehicle::CarController& AddCar(engine::Scene& scene, const std::string& tag = "Player") {
    auto& object = scene.CreateRoot("Car");
    object.SetTag(tag);
    body = &object.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    car = &object.AddComponent<vehicle::CarController>();
    return *car;
  }

  static bool Warned(std::string_view part) {
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos)
        return true;
    return false;
  }
  // Rolling along its forward axis at this many metres per second.
  void Roll(float metresPerSecond) {
    body->AddImpulse(car->GetTransform().Forward() * (metresPerSecond * body->mass));
  }

  engine::SceneObject* group = nullptr;
  vehicle::OnScreenControls controls;
  vehicle::DriverControls* input = nullptr;
  vehicle::CarController* car = nullptr;
  engine::Rigidbody* body = nullptr;

 private:
  static engine::SceneObject& Control(engine::SceneObject& parent, const std::string& name,
                                      engine::Vec2 centre, engine::Vec2 size) {
    auto& object = parent.AddChild(name);
    object.AddComponent<engine::RectTransform>().SetAnchoredRect({0, 0}, {0, 0}, centre, size);
    object.AddComponent<engine::Image>().picture = "button";
    return object;
  }
  static vehicle::HoldButton& Hold(engine::SceneObject& parent, const std::string& name,
                                   engine::Vec2 centre) {
    return Control(parent, name, centre, {100, 100}).AddComponent<vehicle::HoldButton>();
  }
};

}  // namespace test
