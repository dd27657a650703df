// A car at rest on its wheels falls asleep as any body does, its wheels keeping what they
// last found; whatever wakes the body (a push, a move, another body) must bring the
// wheels back in the same step.
#include <gtest/gtest.h>

#include "engine/physics/WheeledCarFixture.h"

namespace test {
namespace {

using engine::Vec3;

class SleepingWheelsTest : public WheeledCarFixture {
 protected:
  // Settled, then rested long enough to fall asleep.
  void SetUp() override {
    WheeledCarFixture::SetUp();
    wheels = &SettledCar([&](engine::Scene& scene) {
      auto& ram = scene.CreateRoot("Ram");
      ram.GetTransform().SetPosition({-6, 0.6f, 0});
      ram.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
      ramBody = &ram.AddComponent<engine::Rigidbody>();
      ramBody->mass = 500;
      ramBody->useGravity = false;
      ramBody->isKinematic = true;  // held off until it is sent
    });
    car = &wheels->Object();
    body = car->GetComponent<engine::Rigidbody>();
    Frames(240);
  }
  engine::VehicleWheels* wheels = nullptr;
  engine::SceneObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Rigidbody* ramBody = nullptr;
};

TEST_F(SleepingWheelsTest, ACarAtRestSleepsAndItsWheelsKeepTheirState) {
  const std::vector<engine::Wheel> resting = wheels->wheels;
  for (const engine::Wheel& wheel : resting) ASSERT_TRUE(wheel.grounded);
  const std::uint64_t stamp = car->GetTransform().Stamp();
  Frames(60);
  EXPECT_EQ(car->GetTransform().Stamp(), stamp) << "asleep, the body is not placed again";
  EXPECT_EQ(wheels->wheels, resting);
}

TEST_F(SleepingWheelsTest, WhatWakesTheCarBringsItsWheelsBackInTheSameStep) {
  const struct {
    const char* name;
    std::function<void()> wake;
  } cases[] = {
      {"an impulse",
       [&] {
         body->AddImpulse({0, 0, 3000});
       }},
      {"a velocity",
       [&] {
         body->SetVelocity({0, 0, 3});
       }},
      {"a move into the air",
       [&] {
         body->PlaceAtRest({0, 1.5f, 0}, engine::Quat(1, 0, 0, 0));
       }},
      {"another body running into it",
       [&] {
         ramBody->isKinematic = false;
         ramBody->SetVelocity({6, 0, 0});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const Vec3 asleepAt = car->GetTransform().Position();
    const std::vector<engine::Wheel> resting = wheels->wheels;
    c.wake();
    int frames = 0;
    do {
      Frames(1);
      ++frames;
    } while (car->GetTransform().Position() == asleepAt && frames < 120);
    ASSERT_LT(frames, 120) << "the car moved";
    // In the frame it first moved, the wheels looked again from where it is.
    for (size_t i = 0; i < resting.size(); ++i)
      EXPECT_FALSE(wheels->wheels[i] == resting[i]) << "wheel " << i;
  }
}

}  // namespace
}  // namespace test
