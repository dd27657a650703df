// The catalogue's first car on flat ground, driven through its controller's scripted input.
#include "kits/vehicle/CarController.h"

#include <gtest/gtest.h>

#include "content/cars/CarTemplate.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleWheels.h"
#include "kits/vehicle/EngineSound.h"

namespace test {
namespace {

using engine::Vec3;
using vehicle::DriveInput;

class CarControllerTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("Lot", [&](engine::Scene& scene) {
      car = &scene.CreateRoot("PlayerCar");
      content::BuildCar(*car, content::kCarSpecs[0], 0);
      extra(scene);
    });
    controller = car->GetComponent<vehicle::CarController>();
    body = car->GetComponent<engine::Rigidbody>();
    Seconds(1);  // settles on its springs
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
  void Drive(float throttle, float steer = 0, float brake = 0, bool handbrake = false) {
    controller->scriptedInput = DriveInput{throttle, steer, brake, handbrake};
  }
  Vec3 Position() const { return car->GetTransform().Position(); }
  engine::SceneObject& Wheel(int index) const { return *car->Children()[1]->Children()[index]; }

  std::function<void(engine::Scene&)> extra = [](engine::Scene&) {};
  engine::SceneObject* car = nullptr;
  vehicle::CarController* controller = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(CarControllerTest, AtRestTheCarStandsOnItsFourWheelsAndStaysPut) {
  const auto* wheels = car->GetComponent<engine::VehicleWheels>();
  ASSERT_NE(wheels, nullptr);
  ASSERT_EQ(wheels->wheels.size(), 4u);
  for (const engine::Wheel& wheel : wheels->wheels) EXPECT_TRUE(wheel.grounded);
  // The springs were hung so the car sits where its model was built: wheels on the ground.
  EXPECT_NEAR(Position().y, 0, 0.02f);
  const Vec3 settled = Position();
  Seconds(3);
  EXPECT_LT(glm::length(Position() - settled), 0.005f);
  EXPECT_NEAR(controller->Speed(), 0, 0.05f);
  // Each wheel model stays where the car was built, on the ground.
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(Wheel(i).GetTransform().Position().y, controller->wheelRadius, 0.005f) << i;

  // Lifted off the ground, the springs let the wheels down to their full length.
  body->PlaceAtRest({0, 1.5f, 0}, engine::Quat(1, 0, 0, 0));
  Frames(2);
  for (const engine::Wheel& wheel : wheels->wheels) EXPECT_FALSE(wheel.grounded);
  EXPECT_NEAR(Wheel(0).GetTransform().LocalPosition().y, controller->wheelRadius - 0.11f, 0.01f);
}

TEST_F(CarControllerTest, ThrottleDrivesStraightAheadAndTheBrakeStopsTheCar) {
  Drive(1);
  Seconds(3);
  // 1800 N on 1050 kg: about 5 m/s after three seconds.
  EXPECT_GT(controller->Speed(), 14);
  EXPECT_LT(controller->Speed(), 22);
  EXPECT_GT(Position().z, 5);
  EXPECT_NEAR(Position().x, 0, 0.05f);

  Drive(0, 0, 1);
  Seconds(1.5f);
  EXPECT_NEAR(controller->Speed(), 0, 0.5f);
  const Vec3 stopped = Position();
  Drive(0);  // and with every pedal released it holds still
  Seconds(3);
  EXPECT_LT(glm::length(Position() - stopped), 0.02f);
}

// The engine holds the car back hardest at parking speeds; at road speeds, as in a higher
// gear, it lets the car coast on.
TEST_F(CarControllerTest, LettingGoSlowsTheCarLessTheFasterItGoes) {
  controller->enginePower = 5000;
  auto slowingAt = [&](float kmh) {
    Drive(1);
    while (controller->Speed() < kmh) Frames(1);
    Drive(0);
    Seconds(0.5f);  // the body rocks back onto its springs
    const float before = controller->Speed();
    Seconds(1);
    return before - controller->Speed();  // km/h per second
  };
  const float parking = slowingAt(20);
  const float road = slowingAt(90);
  EXPECT_GT(parking, 5);
  EXPECT_LT(road, parking / 2);
  EXPECT_GT(road, 0);
}

TEST_F(CarControllerTest, TopSpeedAndEnginePowerLimitTheDrive) {
  struct Case {
    float topSpeed, enginePower, lowest, highest;  // km/h after four seconds
  };
  for (const Case& c : {Case{20, 20000, 17, 22}, Case{200, 0, -0.1f, 0.1f}}) {
    SetUp();
    controller->topSpeed = c.topSpeed;
    controller->enginePower = c.enginePower;
    Drive(1);
    Seconds(4);
    EXPECT_GE(controller->Speed(), c.lowest) << c.topSpeed << " " << c.enginePower;
    EXPECT_LE(controller->Speed(), c.highest) << c.topSpeed << " " << c.enginePower;
  }
}

TEST_F(CarControllerTest, TheDrivenWheelsPushAndTheHandbrakeHoldsTheRear) {
  const auto& wheels = car->GetComponent<engine::VehicleWheels>()->wheels;
  Drive(1);
  Frames(1);
  EXPECT_EQ(wheels[0].driveForce, 0) << "rear-wheel drive";
  EXPECT_GT(wheels[2].driveForce, 0);

  Drive(1, 0, 0, /*handbrake=*/true);
  Seconds(2);
  EXPECT_NEAR(controller->Speed(), 0, 0.5f) << "the rear wheels are held";

  controller->allWheelDrive = true;
  Drive(1);
  Frames(1);
  EXPECT_GT(wheels[0].driveForce, 0);
  EXPECT_FLOAT_EQ(wheels[0].driveForce, wheels[3].driveForce);
  Seconds(2);
  EXPECT_GT(controller->Speed(), 8);
}

TEST_F(CarControllerTest, ReverseBrakesFirstThenBacksUpAtItsOwnTopSpeed) {
  Drive(1);
  Seconds(2);
  const float forward = controller->Speed();
  Drive(-1);
  Frames(20);
  EXPECT_LT(controller->Speed(), forward) << "brakes";
  EXPECT_GT(controller->Speed(), 0) << "not yet backwards";
  Seconds(6);
  EXPECT_LT(controller->Speed(), -15);
  EXPECT_GE(controller->Speed(), -controller->reverseSpeed - 1);
}

TEST_F(CarControllerTest, SteeringTurnsTheFrontWheelsAndTheCarToThatSide) {
  Drive(0.5f, 1);
  Seconds(0.1f);
  // The wheels turn towards full lock at the steering rate, not at once.
  EXPECT_GT(controller->SteerAngle(), 0);
  EXPECT_LT(controller->SteerAngle(), controller->maxSteerAngle);
  Seconds(3);
  EXPECT_GT(Position().x, 1) << "to the right";
  const float yaw = car->GetTransform().EulerAngles().y;
  EXPECT_GT(yaw, 30);
  EXPECT_LT(yaw, 180);
  const float wheelYaw = Wheel(0).GetTransform().LocalEulerAngles().y;
  EXPECT_NEAR(wheelYaw, controller->SteerAngle(), 0.01f);
  EXPECT_GT(controller->SteerAngle(), 25) << "near full lock at parking speed";
  EXPECT_NEAR(Wheel(2).GetTransform().LocalEulerAngles().y, 0, 0.01f) << "rear wheels";

  Drive(0.5f, -1);
  Seconds(3);
  EXPECT_LT(controller->SteerAngle(), -25);
}

// A camber roll set on a wheel's parts stays while they roll about their own axle.
TEST_F(CarControllerTest, WheelModelsRollWithTheCarAndKeepTheirCamber) {
  engine::Transform& tyre = Wheel(1).Children()[0]->GetTransform();
  const engine::Quat camber = engine::QuatFromEuler({0, 0, 6});
  tyre.SetLocalRotation(camber);
  Drive(1);
  Seconds(1);
  const engine::Quat spin = glm::conjugate(camber) * tyre.LocalRotation();
  const Vec3 axis = glm::axis(spin);
  EXPECT_GT(glm::degrees(glm::angle(spin)), 1) << "it rolled";
  EXPECT_NEAR(std::abs(axis.x), 1, 1e-3f) << "about its own axle";
}

// A wheel carries every rim of the shop, one shown. A rim shown after the car has rolled
// must sit turned as the tyre is, and roll on with it.
TEST_F(CarControllerTest, ARimShownAfterRollingTakesTheWheelsTurn) {
  engine::SceneObject& wheel = Wheel(0);
  const auto& parts = wheel.Children();
  ASSERT_GT(parts.size(), 3u);
  engine::SceneObject& tyre = *parts[0];
  engine::SceneObject& firstRim = *parts[1];
  engine::SceneObject& laterRim = *parts[3];
  ASSERT_FALSE(laterRim.ActiveSelf());
  // Where each turns a spoke pointing up.
  const auto spoke = [](const engine::SceneObject& part) {
    return part.GetTransform().LocalRotation() * Vec3(0, 1, 0);
  };
  const auto expectTurnedAsTheTyre = [&](const engine::SceneObject& part) {
    EXPECT_LT(glm::length(spoke(part) - spoke(tyre)), 1e-4f) << part.Name();
  };
  Drive(1);
  Seconds(1);
  ASSERT_GT(glm::length(spoke(tyre) - Vec3(0, 1, 0)), 0.1f) << "it rolled";
  expectTurnedAsTheTyre(firstRim);

  // As the rim shop swaps them, between two frames.
  firstRim.SetActive(false);
  laterRim.SetActive(true);
  Frames(1);
  expectTurnedAsTheTyre(laterRim);
  Seconds(0.5f);
  expectTurnedAsTheTyre(laterRim);

  // Shown again once the car has stopped, the first catches up as well.
  Drive(0, 0, 1);
  Seconds(4);
  const auto* wheels = car->GetComponent<engine::VehicleWheels>();
  const float rolled = wheels->wheels[0].rolledDegrees;
  Frames(1);
  ASSERT_EQ(wheels->wheels[0].rolledDegrees, rolled) << "at rest";
  laterRim.SetActive(false);
  firstRim.SetActive(true);
  Frames(1);
  expectTurnedAsTheTyre(firstRim);
}

TEST_F(CarControllerTest, FreezingHoldsTheCarWhereItIs) {
  Drive(1);
  Seconds(3);
  body->isKinematic = true;
  controller->SetEnabled(false);
  Frames(1);
  const Vec3 frozen = Position();
  Seconds(2);
  EXPECT_EQ(Position(), frozen);
  EXPECT_EQ(body->Velocity(), Vec3(0));
}

TEST_F(CarControllerTest, EngineSoundRisesWithTheSpeed) {
  const auto* source = car->GetComponent<engine::AudioSource>();
  const auto* sound = car->GetComponent<vehicle::EngineSound>();
  EXPECT_NEAR(source->pitch, sound->idlePitch, 0.01f);
  EXPECT_NEAR(source->volume, sound->idleVolume, 0.01f);
  Drive(1);
  Seconds(3);
  EXPECT_GT(source->pitch, sound->idlePitch + 0.1f);
  EXPECT_GT(source->volume, sound->idleVolume + 0.05f);
  EXPECT_LE(source->pitch, sound->topPitch);
}

class CarTippingTest : public CarControllerTest {
 protected:
  void SetUp() override {
    extra = [&](engine::Scene& scene) {
      ram = &scene.CreateRoot("Ram");
      ram->GetTransform().SetPosition({-8, 1.2f, 0});
      ram->AddComponent<engine::BoxCollider>(Vec3(1.5f, 1.0f, 2.5f));
      ramBody = &ram->AddComponent<engine::Rigidbody>();
      ramBody->mass = 4000;
      ramBody->useGravity = false;
    };
    CarControllerTest::SetUp();
  }
  engine::SceneObject* ram = nullptr;
  engine::Rigidbody* ramBody = nullptr;
};

TEST_F(CarTippingTest, AHardHitHighOnTheSideTipsTheCarOver) {
  ramBody->SetVelocity({14, 0, 0});
  Seconds(4);
  EXPECT_LT(car->GetTransform().Up().y, 0.5f) << "on its side or roof";
}

TEST_F(CarTippingTest, AGentleNudgeLeavesItOnItsWheels) {
  ramBody->SetVelocity({2, 0, 0});
  Seconds(4);
  EXPECT_GT(car->GetTransform().Up().y, 0.95f);
}

}  // namespace
}  // namespace test
