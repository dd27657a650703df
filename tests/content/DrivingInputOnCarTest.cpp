// The driving input on a real car of the catalogue: the keys drive it forward, the brake
// key stops it and then backs it up, as a player feels it.
#include <gtest/gtest.h>

#include "content/cars/Cars.h"
#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/DriverControls.h"

namespace {

class DrivingInputOnCarTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    engine::Assets::Clear();
    content::RegisterCars();
  }
  void TearDown() override {
    SpineFixture::TearDown();
    engine::Assets::Clear();
  }
  // Metres per second along the car's heading.
  float Speed() const {
    const auto& car = *engine::SceneManager::Active()->Find("PlayerCar");
    return glm::dot(car.GetComponent<engine::Rigidbody>()->Velocity(),
                    car.GetTransform().Forward());
  }
};

TEST_F(DrivingInputOnCarTest, UpDrivesForwardAndDownBrakesThenReverses) {
  Load("Lot", [](engine::Scene& scene) {
    auto* car = engine::Assets::LoadAll<engine::Template>(content::kCarsPrefabFolder).front();
    engine::SceneObject& player = scene.AdoptRoot(car->Build());
    player.SetName("PlayerCar");
    scene.CreateRoot("Input").AddComponent<vehicle::DriverControls>(vehicle::OnScreenControls{});
  });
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

}  // namespace
