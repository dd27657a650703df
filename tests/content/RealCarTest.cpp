// The driving input and the flip button on a real car of the catalogue: the keys drive it
// forward, the brake key stops it and then backs it up; a car on its roof is put back on
// its wheels and stays there.
#include <gtest/gtest.h>

#include "CarsFixture.h"
#include "content/cars/Cars.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/DriverControls.h"
#include "src/game/CarFlip.h"

namespace {

class RealCarTest : public test::CarsFixture {
 protected:
  engine::SceneObject& Car() const { return *engine::SceneManager::Active()->Find("PlayerCar"); }
  void LoadLot() {
    Load("Lot", [](engine::Scene& scene) {
      auto* car = engine::Assets::LoadAll<engine::Template>(content::kCarsPrefabFolder).front();
      scene.AdoptRoot(car->Build()).SetName("PlayerCar");
      scene.CreateRoot("Input").AddComponent<vehicle::DriverControls>(vehicle::OnScreenControls{});
      scene.CreateRoot("FlipButton").AddComponent<Korvane::Game::CarFlip>(-0.5f);
    });
  }
  // Metres per second along the car's heading.
  float Speed() const {
    const auto& car = *engine::SceneManager::Active()->Find("PlayerCar");
    return glm::dot(car.GetComponent<engine::Rigidbody>()->Velocity(),
                    car.GetTransform().Forward());
  }
};

TEST_F(RealCarTest, UpDrivesForwardAndDownBrakesThenReverses) {
  LoadLot();
  engine::Preferences::SetInt("ControlType", 3);
  Frames(30);  // settling on its wheels
  const float startZ =
      engine::SceneManager::Active()->Find("PlayerCar")->GetTransform().Position().z;

  engine::Input::PressKey("up");
  Frames(120);
  EXPECT_GT(Speed(), 3);
  EXPECT_GT(engine::SceneManager::Active()->Find("PlayerCar")->GetTransform().Position().z,
            startZ + 2);
  engine::Input::ReleaseKey("up");

  engine::Input::PressKey("down");
  Frames(20);
  EXPECT_GT(Speed(), 0);  // still rolling forward, braking
  Frames(280);
  EXPECT_LT(Speed(), -1);  // stopped, then backing up
  engine::Input::ReleaseKey("down");
}

TEST_F(RealCarTest, OnItsRoofTheFlipButtonPutsItBackOnItsWheels) {
  LoadLot();
  Frames(30);
  const engine::Vec3 standingBefore = Car().GetTransform().Position();
  auto* body = Car().GetComponent<engine::Rigidbody>();
  body->PlaceAtRest({4, 1.5f, 6}, engine::QuatFromEuler({0, 0, 180}));
  Frames(120);
  ASSERT_GT(-Car().GetTransform().Up().y, 0.9f);  // lying on its roof
  const engine::Vec3 lying = Car().GetTransform().Position();

  engine::SceneManager::Active()
      ->Find("FlipButton")
      ->GetComponent<Korvane::Game::CarFlip>()
      ->Flip();
  Frames(120);
  EXPECT_GT(Car().GetTransform().Up().y, 0.98f);
  const engine::Vec3 standing = Car().GetTransform().Position();
  EXPECT_NEAR(standing.x, lying.x, 0.2f);
  EXPECT_NEAR(standing.z, lying.z, 0.2f);
  EXPECT_NEAR(standing.y, standingBefore.y, 0.05f);  // on its wheels on the ground
  EXPECT_NEAR(glm::length(body->Velocity()), 0, 0.1f);
}

}  // namespace
