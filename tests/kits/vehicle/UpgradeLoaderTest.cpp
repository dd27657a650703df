// The vehicle kit's upgrade loader: the driven car's bought levels pick entries of its
// tables in a driving scene, and menu scenes keep the template's numbers.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/UpgradeLoader.h"

namespace {

using engine::Preferences;

// Car `index`: template numbers 1000 + index, tables rising by 100 a level from there.
std::shared_ptr<engine::Template> TestCar(int index) {
  return std::make_shared<engine::Template>(
      "Car" + std::to_string(index), [index](engine::SceneObject& root) {
        auto& controller = root.AddComponent<vehicle::CarController>();
        const float base = 1000.0f * (index + 1);
        controller.enginePower = controller.topSpeed = controller.brakePower = base;
        auto& upgrades = root.AddComponent<vehicle::UpgradeLoader>();
        for (int level = 0; level < 10; ++level) {
          upgrades.enginePowerLevels.push_back(base + 100.0f * level);
          upgrades.topSpeedLevels.push_back(base + 10.0f * level);
          upgrades.brakePowerLevels.push_back(base + 1.0f * level);
        }
      });
}

class UpgradeLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    Preferences::ResetForTests();
    for (int i = 0; i < 3; ++i) cars.push_back(TestCar(i));
  }
  void TearDown() override {
    engine::Engine::Reset();
    Preferences::ResetForTests();
  }

  // Loads a scene of that name that spawns the car of "CarIndex", as the driving scene
  // does, and returns the spawned car's controller.
  vehicle::CarController& Drive(const std::string& sceneName) {
    engine::SceneManager::Register(sceneName, [this](engine::Scene& scene) {
      scene.AdoptRoot(cars[Preferences::GetInt("CarIndex", 0)]->Build());
    });
    engine::SceneManager::LoadNow(sceneName);
    engine::Engine::Step(1.0f / 60);
    return *engine::SceneManager::Active()->FindComponent<vehicle::CarController>();
  }

  std::vector<std::shared_ptr<engine::Template>> cars;
};

TEST_F(UpgradeLoaderTest, TheDrivenCarGetsTheEntriesOfItsOwnLevels) {
  Preferences::SetInt("CarIndex", 2);
  Preferences::SetInt("Engine2", 3);
  Preferences::SetInt("Speed2", 9);
  Preferences::SetInt("Engine0", 7);  // car 0's levels are not the driven car's
  Preferences::SetInt("CarID", 0);
  const vehicle::CarController& car = Drive("City");
  EXPECT_FLOAT_EQ(car.enginePower, 3000 + 300);  // the fourth entry
  EXPECT_FLOAT_EQ(car.topSpeed, 3000 + 90);
  EXPECT_FLOAT_EQ(car.brakePower, 3000);  // no "Brake2": level 0
}

TEST_F(UpgradeLoaderTest, MenuScenesKeepTheTemplatesNumbers) {
  Preferences::SetInt("CarIndex", 2);
  Preferences::SetInt("Engine2", 3);
  for (const char* scene : {"Garage", "MainMenu"}) {
    SCOPED_TRACE(scene);
    EXPECT_FLOAT_EQ(Drive(scene).enginePower, 3000);
  }
}

TEST_F(UpgradeLoaderTest, ALevelOutsideTheTableTakesItsNearestEnd) {
  Preferences::SetInt("CarIndex", 1);
  Preferences::SetInt("Engine1", 40);
  Preferences::SetInt("Speed1", -2);
  const vehicle::CarController& car = Drive("City");
  EXPECT_FLOAT_EQ(car.enginePower, 2000 + 900);
  EXPECT_FLOAT_EQ(car.topSpeed, 2000);
}

}  // namespace
