// How every catalogue car answers its pedals on flat ground: letting go of the throttle
// stops it soon, a short tap moves it a little, and each upgrade table makes a difference
// a player feels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarsFixture.h"
#include "content/cars/Cars.h"
#include "engine/Assets.h"
#include "engine/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/VehicleWheels.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/UpgradeLoader.h"

namespace {

using engine::Preferences;
using vehicle::DriveInput;

constexpr int kFramesPerSecond = 60;

class CarFeelTest : public test::CarsFixture {
 protected:
  // Car `index` of the catalogue with its saved upgrade levels, in a driving scene (the
  // upgrade loader leaves the garage's cars as they come), settled on its wheels.
  void Spawn(int index) {
    Preferences::SetInt(vehicle::UpgradeLoader::CarIndexKey, index);
    Load("Lot", [index](engine::Scene& scene) {
      auto cars = engine::Assets::LoadAll<engine::Template>(content::kCarsPrefabFolder);
      scene.AdoptRoot(cars.at(static_cast<size_t>(index))->Build()).SetName("PlayerCar");
    });
    car = engine::SceneManager::Active()->FindComponent<vehicle::CarController>();
    Seconds(1);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
  void Drive(float throttle, float brake = 0) {
    car->scriptedInput = DriveInput{throttle, 0, brake, false};
  }
  // Full throttle until the car goes `kmh`; false when it never gets there.
  bool SpeedUpTo(float kmh, float withinSeconds = 60) {
    Drive(1);
    for (int frame = 0; frame < withinSeconds * kFramesPerSecond; ++frame) {
      if (car->Speed() >= kmh) return true;
      Frames(1);
    }
    return false;
  }
  // Runs frames until the speed falls below `kmh`; the seconds that took, or more than
  // `withinSeconds` when it did not.
  float SecondsUntilBelow(float kmh, float withinSeconds) {
    int frame = 0;
    while (std::abs(car->Speed()) >= kmh && frame <= withinSeconds * kFramesPerSecond) {
      Frames(1);
      ++frame;
    }
    return static_cast<float>(frame) / kFramesPerSecond;
  }
  engine::Vec3 Position() const { return car->GetTransform().Position(); }

  vehicle::CarController* car = nullptr;
};

// Each body style's wheels and shell: settled on its springs, the car stands level with
// all four wheels on the ground and its shell clear of it.
TEST_F(CarFeelTest, EveryCarStandsLevelOnItsWheels) {
  for (int index = 0; index < static_cast<int>(content::kCarSpecs.size()); ++index) {
    SCOPED_TRACE("Car" + std::to_string(index));
    Spawn(index);
    Seconds(1);
    const engine::Vec3 up = car->GetTransform().Up();
    EXPECT_GT(up.y, std::cos(glm::radians(0.3f))) << "tilted";
    EXPECT_NEAR(Position().y, 0, 0.02f);
    for (const engine::Wheel& wheel : car->GetComponent<engine::VehicleWheels>()->wheels)
      EXPECT_TRUE(wheel.grounded);
    const auto& shell = *car->GetComponent<engine::BoxCollider>();
    EXPECT_GT(shell.center.y - shell.size.y / 2, 0.1f);
  }
}

TEST_F(CarFeelTest, LetGoAt20KmhEveryCarCoastsBelow1KmhWithin4sAnd10m) {
  for (int index = 0; index < static_cast<int>(content::kCarSpecs.size()); ++index) {
    SCOPED_TRACE("Car" + std::to_string(index));
    Spawn(index);
    ASSERT_TRUE(SpeedUpTo(20));
    Drive(0);
    const engine::Vec3 released = Position();
    Seconds(0.5f);
    EXPECT_GT(car->Speed(), 10) << "it coasts: letting go is not braking";
    EXPECT_LE(SecondsUntilBelow(1, 4) + 0.5f, 4);
    EXPECT_LE(glm::length(Position() - released), 10);
    EXPECT_GT(glm::length(Position() - released), 4);
  }
}

TEST_F(CarFeelTest, AFullThrottleTapOfAThirdOfASecondMovesEveryCarALittleAndItRestsAgain) {
  for (int index = 0; index < static_cast<int>(content::kCarSpecs.size()); ++index) {
    SCOPED_TRACE("Car" + std::to_string(index));
    Spawn(index);
    const engine::Vec3 start = Position();
    Drive(1);
    Seconds(0.3f);
    Drive(0);
    EXPECT_LE(SecondsUntilBelow(0.05f, 1.5f), 1.5f);
    const engine::Vec3 stopped = Position();
    EXPECT_GE(glm::length(stopped - start), 0.05f);
    EXPECT_LE(glm::length(stopped - start), 0.6f);
    Seconds(1);
    // and stays there, rocking on its springs by millimetres at most
    EXPECT_LT(glm::length(Position() - stopped), 0.015f);
  }
}

// The brake is unchanged by the coasting: at full brake the first car stops from 40 km/h
// within a few metres, far sooner than letting go.
TEST_F(CarFeelTest, TheBrakeStopsFarSoonerThanLettingGo) {
  Spawn(0);
  ASSERT_TRUE(SpeedUpTo(40));
  Drive(0, 1);
  const engine::Vec3 braking = Position();
  EXPECT_LE(SecondsUntilBelow(1, 1.5f), 1.5f);
  EXPECT_LT(glm::length(Position() - braking), 8);
}

// Level 0 and level 9 of one table, everything else at level 0.
class CarUpgradeTest : public CarFeelTest {
 protected:
  void SpawnAtLevel(const char* key, int level, int index = 0) {
    Preferences::SetInt(key + std::to_string(index), level);
    Spawn(index);
  }
};

TEST_F(CarUpgradeTest, EngineLevelsPullTheCarFaster) {
  float speeds[2] = {};
  for (const int level : {0, 9}) {
    SpawnAtLevel(vehicle::UpgradeLoader::EngineKey, level);
    Drive(1);
    Seconds(2);
    speeds[level == 9] = car->Speed();
  }
  EXPECT_GT(speeds[0], 8);
  EXPECT_GT(speeds[1], speeds[0] * 1.5f);
}

TEST_F(CarUpgradeTest, SpeedLevelsRaiseTheTopSpeedTheCarReaches) {
  const auto& table = engine::Assets::LoadAll<engine::Template>(content::kCarsPrefabFolder)
                          .front()
                          ->Root()
                          .GetComponent<vehicle::UpgradeLoader>()
                          ->topSpeedLevels;
  for (const int level : {0, 9}) {
    SCOPED_TRACE(level);
    SpawnAtLevel(vehicle::UpgradeLoader::SpeedKey, level);
    const float top = table[static_cast<size_t>(level)];
    ASSERT_TRUE(SpeedUpTo(top - 2, 60));
    Seconds(3);
    EXPECT_NEAR(car->Speed(), top, 2) << "held at its top speed";
  }
  EXPECT_GT(table[9], table[0] + 30);
}

TEST_F(CarUpgradeTest, BrakeLevelsStopTheCarInAShorterWay) {
  float distances[2] = {};
  for (const int level : {0, 9}) {
    SpawnAtLevel(vehicle::UpgradeLoader::BrakeKey, level);
    ASSERT_TRUE(SpeedUpTo(50));
    Drive(0, 1);
    const engine::Vec3 braking = Position();
    SecondsUntilBelow(0.5f, 3);
    distances[level == 9] = glm::length(Position() - braking);
  }
  // From 50 km/h the first car stops in about 10 m at level 0 and 2 m sooner at level 9,
  // where its wheels come near locking.
  EXPECT_LT(distances[1], distances[0] * 0.8f);
}

}  // namespace
