// Setting up the city scene: the mode's groups, the level and its spawn point, and the
// player's car from the car templates.
#include <gtest/gtest.h>

#include <memory>

#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/UpgradeLoader.h"
#include "src/game/InstantiateCar.h"
#include "src/game/LevelsSetup.h"
#include "src/game/ModeSetter.h"

namespace test {
namespace {

using engine::Preferences;

// Succeeds when a warning holds the fragment anywhere in its text; lines of other levels don't
// count. It searches the whole log, so a loop over cases has to clear the log between them.
bool LogHas(const std::string& text) {
  for (const auto& line : engine::Log::Lines())
    if (line.level == engine::LogLevel::Warning && line.text.find(text) != std::string::npos)
      return true;
  return false;
}

// Car templates A, B and C in "Prefabs/Cars"; B carries no car controller, so the kept
// templates are A (index 0) and C (index 1).
class CitySetupTest : public SpineFixture {
 protected:
  // Empties the asset store before adding, so that the three templates are the whole of
  // "Prefabs/Cars" and the car indexes in the tests hold; TearDown empties it again for the tests
  // that follow.
  void SetUp() override {
    SpineFixture::SetUp();
    engine::Assets::Clear();
    for (const char* name : {"A", "B", "C"})
      engine::Assets::Add(
          "Prefabs/Cars",
          std::make_shared<engine::Template>(name, [name](engine::SceneObject& root) {
            root.SetTag(std::string(name) == "B" ? "Untagged" : "Player");
            root.AddChild(std::string("Model") + name);
            if (std::string(name) != "B") root.AddComponent<vehicle::CarController>();
            root.AddComponent<engine::Rigidbody>();
            // Level n of "Engine" gives an engine power of 100 * n.
            auto& upgrades = root.AddComponent<vehicle::UpgradeLoader>();
            for (int level = 0; level < 10; ++level)
              upgrades.enginePowerLevels.push_back(100.0f * static_cast<float>(level));
          }));
  }
  void TearDown() override {
    SpineFixture::TearDown();
    engine::Assets::Clear();
  }

  // A city of three levels (each with a spawn point at child 2, 10 m apart) and a free
  // drive group, switched by a mode setter created first.
  void LoadCity() {
    // The builder fills spawner, levels and freeDrive with pointers into the scene it builds, so
    // each call replaces them, and a looping test has to read them again after loading.
    Load("City", [this](engine::Scene& scene) {
      // The object is created first, which fixes its place in the scene, but its component is
      // added last because it takes both groups, which have to exist by then.
      engine::SceneObject& modeSetter = scene.CreateRoot("ModeSetter");
      engine::SceneObject& authored = scene.CreateRoot("AuthoredSpawn");
      authored.GetTransform().SetPosition({-5, 0, -5});
      spawner = &scene.CreateRoot("Spawner").AddComponent<Korvane::Game::InstantiateCar>(
          &authored.GetTransform());
      levels = &scene.CreateRoot("Levels");
      std::vector<engine::SceneObject*> levelList;
      for (int i = 0; i < 3; ++i) {
        engine::SceneObject& level = levels->AddChild("Level" + std::to_string(i + 1));
        // Hidden from the start, so a level seen active after loading was switched on by the
        // set-up.
        level.SetActive(false);
        // These two empty objects take child places 0 and 1, which puts the spawn point at 2; the
        // car would start elsewhere if their number or order changed.
        level.AddChild("Target");
        level.AddChild("Obstacles");
        engine::SceneObject& spawn = level.AddChild("Spawn");
        // Gives x = 0, 10 and 20 at z = 3, all distinct from the authored (-5, 0, -5), so the
        // car's position alone tells which spawn point was used. The quarter turn does the same
        // for the rotation.
        spawn.GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 3});
        spawn.GetTransform().SetEulerAngles({0, 90, 0});
        levelList.push_back(&level);
      }
      levels->AddComponent<Korvane::Game::LevelsSetup>(levelList, *spawner);
      freeDrive = &scene.CreateRoot("FreeDrive");
      modeSetter.AddComponent<Korvane::Game::ModeSetter>(
          std::vector<engine::SceneObject*>{levels}, std::vector<engine::SceneObject*>{freeDrive});
    });
    Frames(1);
  }

  // Takes the parent into account: a level whose own flag is on still counts as hidden while the
  // whole group is off.
  bool LevelShown(int i) const { return levels->Children()[i]->ActiveInHierarchy(); }
  // Null when no car was spawned, so tests assert on it before reading the car.
  engine::SceneObject* Car() const { return spawner->SpawnedCar(); }

  Korvane::Game::InstantiateCar* spawner = nullptr;
  engine::SceneObject* levels = nullptr;
  engine::SceneObject* freeDrive = nullptr;
};

// Only "City" selects free driving. A missing key and every other text, "FreeMode" included, fall
// to the levels. ActiveSelf reads each group's own switch, and the preferences are reset per case
// so that no earlier mode lingers.
TEST_F(CitySetupTest, ModeChoosesTheGroups) {
  const struct {
    const char* mode;  // nullptr: no key
    bool levels, freeDrive;
  } cases[] = {{nullptr, true, false},    {"Levels", true, false}, {"City", false, true},
               {"FreeMode", true, false}, {"Garage", true, false}, {"nonsense", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "no key");
    Preferences::ResetForTests();
    if (c.mode) Preferences::SetText("CurrentScene", c.mode);
    LoadCity();
    EXPECT_EQ(levels->ActiveSelf(), c.levels);
    EXPECT_EQ(freeDrive->ActiveSelf(), c.freeDrive);
  }
}

// A missing "LevelID" acts like 0. For id 2, level index 2 is the only one shown and the car
// stands at (20, 0, 3), turned by the spawn point's 90 degrees.
TEST_F(CitySetupTest, TheSavedLevelIsShownAndTheCarStartsAtItsThirdChild) {
  const struct {
    int levelId;  // -1: no key
    int shown;
  } cases[] = {{-1, 0}, {0, 0}, {2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelId);
    Preferences::ResetForTests();
    if (c.levelId >= 0) Preferences::SetInt("LevelID", c.levelId);
    LoadCity();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LevelShown(i), i == c.shown) << "level " << i;
    ASSERT_NE(Car(), nullptr);
    EXPECT_EQ(Car()->GetTransform().Position(), engine::Vec3(10.0f * c.shown, 0, 3));
    EXPECT_NEAR(Car()->GetTransform().EulerAngles().y, 90, 1e-3f);
  }
}

// Ids count from 0, so with three levels 3 is the first one out of range. No level is shown then,
// and the authored spawn point stays in force.
TEST_F(CitySetupTest, ALevelIdWithoutALevelIsReportedAndTheCarKeepsItsSpawnPoint) {
  Preferences::SetInt("LevelID", 3);
  LoadCity();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(LevelShown(i));
  EXPECT_TRUE(LogHas("LevelsSetup: \"LevelID\" 3 has no level (there are 3)"));
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->GetTransform().Position(), engine::Vec3(-5, 0, -5));
}

TEST_F(CitySetupTest, FreeDrivingLeavesTheLevelsAloneAndStartsAtTheAuthoredSpawn) {
  Preferences::SetText("CurrentScene", "City");
  // A valid id is saved on purpose: had the level set-up run, level index 1 would be shown and the
  // car would stand at (10, 0, 3).
  Preferences::SetInt("LevelID", 1);
  LoadCity();
  EXPECT_FALSE(LevelShown(1));
  EXPECT_FALSE(LogHas("LevelsSetup")) << "the level set-up never runs in free driving";
  ASSERT_NE(Car(), nullptr);
  EXPECT_EQ(Car()->GetTransform().Position(), engine::Vec3(-5, 0, -5));
}

// Indexes count the kept templates: 1 is C, not B, and 2 is already out of range, although C is
// the third template added. An index outside 0 to 1 gives car 0 and a warning. The marker for "no
// key" is -100 because -1 is itself a tested index.
TEST_F(CitySetupTest, TheSelectedCarAmongTheTemplatesWithACarController) {
  const struct {
    int carIndex;  // -100: no key
    const char* model;
    bool warned;
  } cases[] = {{-100, "ModelA", false},
               {0, "ModelA", false},
               {1, "ModelC", false},
               {2, "ModelA", true},
               {-1, "ModelA", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carIndex);
    Preferences::ResetForTests();
    // Without this, the warning of the case for 2 would still be in the log and satisfy the check
    // for -1.
    engine::Log::Clear();
    if (c.carIndex != -100) Preferences::SetInt("CarIndex", c.carIndex);
    LoadCity();
    ASSERT_NE(Car(), nullptr);
    EXPECT_EQ(Car()->Name(), "PlayerCar");
    // The spawned object is renamed to "PlayerCar", so only the model child tells which template
    // it came from.
    EXPECT_NE(Car()->Child(c.model), nullptr);
    EXPECT_TRUE(Car()->IsLive());
    EXPECT_EQ(LogHas("is not a car of \"Prefabs/Cars\" (2 cars); spawning car 0"), c.warned);
  }
}

// The car that is spawned is the car whose upgrades it drives with, also when the saved
// index names no car.
TEST_F(CitySetupTest, TheSpawnedCarDrivesWithItsOwnUpgrades) {
  // Index 1 reads "Engine1" = 2, hence 200. Indexes 2 and -1 spawn car 0, so "Engine0" = 3 has to
  // count, hence 300; using the saved index unchanged would give 700 from "Engine2" or 900 from
  // "Engine-1".
  const struct {
    int carIndex;
    float enginePower;
  } cases[] = {{1, 200}, {2, 300}, {-1, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carIndex);
    Preferences::ResetForTests();
    Preferences::SetInt("CarIndex", c.carIndex);
    Preferences::SetInt("Engine0", 3);
    Preferences::SetInt("Engine1", 2);
    Preferences::SetInt("Engine2", 7);
    Preferences::SetInt("Engine-1", 9);
    LoadCity();
    ASSERT_NE(Car(), nullptr);
    EXPECT_FLOAT_EQ(Car()->GetComponent<vehicle::CarController>()->enginePower, c.enginePower);
  }
}

TEST_F(CitySetupTest, NoCarTemplateMeansNoCarAndAWarning) {
  // Removes the templates that SetUp added; it has to come before LoadCity, which spawns the car.
  engine::Assets::Clear();
  LoadCity();
  EXPECT_EQ(Car(), nullptr);
  EXPECT_TRUE(LogHas("no car template with a car controller in \"Prefabs/Cars\""));
}

}  // namespace
}  // namespace test
