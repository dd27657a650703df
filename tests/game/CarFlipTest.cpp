// The flip button rights a car that lies over far enough, where it lies, and leaves the
// rest alone.
#include "src/game/CarFlip.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SpineFixture.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "src/menu/tuning/CarLoad.h"

namespace {

using Korvane::Game::CarFlip;

class CarFlipTest : public test::SpineFixture {
 protected:
  // A player's car at (3, 0.8, -2) rolled `rollDegrees` about its length.
  void LoadCar(float flipMagnitude, float rollDegrees, bool withBody = true) {
    Load("Flip", [=, this](engine::Scene& scene) {
      auto& car = scene.CreateRoot("PlayerCar");
      car.SetTag("Player");
      if (withBody) car.AddComponent<engine::Rigidbody>().useGravity = false;
      car.AddComponent<vehicle::CarController>();
      car.AddComponent<CarLoad>(0);
      car.GetTransform().SetPosition({3, 0.8f, -2});
      car.GetTransform().SetEulerAngles({0, 0, rollDegrees});
      flip = &scene.CreateRoot("FlipButton").AddComponent<CarFlip>(flipMagnitude);
    });
    carObject = engine::SceneManager::Active()->Find("PlayerCar");
    Frames(1);
  }
  // The car's up direction against the world's down: -1 upright, 1 on its roof.
  float Overturn() const { return -carObject->GetTransform().Up().y; }

  CarFlip* flip = nullptr;
  engine::SceneObject* carObject = nullptr;
};

TEST_F(CarFlipTest, RightsACarLyingOverFurtherThanTheThresholdWithoutMovingIt) {
  struct Case {
    float magnitude, roll;
    bool righted;
  };
  const Case cases[] = {
      {0.5f, 180, true},     // on its roof: 1 > 0.5
      {0.5f, 0, false},      // upright: -1
      {0.5f, 90, false},     // on its side: 0 is not above 0.5
      {-0.5f, 90, true},     // the city's threshold saves a car on its side
      {-0.5f, 30, false},    // tilted on a slope: -0.87
      {0.5f, 120.5f, true},  // just past 0.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("magnitude " + std::to_string(c.magnitude) + ", roll " + std::to_string(c.roll));
    LoadCar(c.magnitude, c.roll);
    const engine::Quat before = carObject->GetTransform().Rotation();
    flip->Flip();
    const engine::Transform& car = carObject->GetTransform();
    if (c.righted) {
      EXPECT_NEAR(Overturn(), -1, 1e-5);
      EXPECT_NEAR(car.Forward().z, 1, 1e-5);  // facing the world's forward axis
    } else {
      EXPECT_NEAR(glm::dot(car.Rotation(), before), 1, 1e-5);
    }
    EXPECT_NEAR(glm::distance(car.Position(), engine::Vec3(3, 0.8f, -2)), 0, 1e-5);
  }
}

TEST_F(CarFlipTest, ARightedCarStopsTumbling) {
  LoadCar(0.5f, 180);
  auto* body = carObject->GetComponent<engine::Rigidbody>();
  body->AddImpulse({0, 4 * body->mass, 2 * body->mass});
  flip->Flip();
  EXPECT_NEAR(glm::length(body->Velocity()), 0, 1e-5);
  Frames(1);
  EXPECT_NEAR(Overturn(), -1, 1e-4);
}

TEST_F(CarFlipTest, ACarWithoutABodyIsTurnedThroughItsTransform) {
  LoadCar(0.5f, 180, /*withBody=*/false);
  flip->Flip();
  EXPECT_NEAR(Overturn(), -1, 1e-5);
}

TEST_F(CarFlipTest, WithoutAPlayersCarItSaysSo) {
  Load("NoCar", [this](engine::Scene& scene) {
    flip = &scene.CreateRoot("FlipButton").AddComponent<CarFlip>(0.5f);
  });
  Frames(1);
  flip->Flip();
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::Log::Lines().back().text, "CarFlip: the scene has no player's car to flip");
}

}  // namespace
