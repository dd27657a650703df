// The city scene as content builds it: every named object once, no name shared, the
// levels laid out as the level set-up reads them, and the panels bound to the kit.
#include <gtest/gtest.h>

#include <map>

#include "CarsFixture.h"
#include "content/cars/Cars.h"
#include "content/scenes/Scenes.h"
#include "engine/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerCast.h"
#include "kits/vehicle/level/LevelManager.h"
#include "kits/vehicle/level/ParkingArea.h"
#include "kits/vehicle/level/ParkingLevel.h"

namespace {

class CitySceneTest : public test::CarsFixture {
 protected:
  engine::Scene& LoadCity() {
    engine::Scene& scene = Load("City", content::BuildCityScene);
    Frames(1);
    return scene;
  }
  static void Count(const engine::SceneObject& object, std::map<std::string, int>& names) {
    ++names[object.Name()];
    for (const auto& child : object.Children()) Count(*child, names);
  }
};

TEST_F(CitySceneTest, EveryNamedObjectOnceAndNoNameShared) {
  engine::Scene& scene = LoadCity();
  std::map<std::string, int> names;
  // The car's parts repeat per wheel; scripts reach them by path from PlayerCar.
  for (const auto& root : scene.Roots())
    if (root->Name() != "PlayerCar") Count(*root, names);
  ++names["PlayerCar"];
  for (const auto& [name, count] : names)
    // Captions and icons of buttons, reached through their button's path.
    if (name != "Label" && name != "Icon") {
      EXPECT_EQ(count, 1) << name;
    }
  std::vector<std::string> expected = {
      "CityCamera",     "PlayerCar",    "Levels",         "FreeDrive",
      "LevelClock",     "HitCount",     "CurrentTime",    "ParkingCountdown",
      "FinishPanel",    "FailurePanel", "RetryButton",    "FinishRetryButton",
      "ContinueButton", "ExitButton",   "FinishHitCount", "FinishLinePanel"};
  for (int i = 1; i <= 20; ++i) {
    expected.push_back("Level" + std::to_string(i));
    expected.push_back("ParkingTarget" + std::to_string(i));
  }
  for (const std::string& name : expected) EXPECT_EQ(names[name], 1) << name;
}

TEST_F(CitySceneTest, EachLevelHasItsTargetAndSpawnPointWhereTheSetUpLooks) {
  engine::Scene& scene = LoadCity();
  const auto& levels = scene.Find("Levels")->Children();
  ASSERT_EQ(levels.size(), 20u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const engine::SceneObject& level = *levels[i];
    const std::string number = std::to_string(i + 1);
    EXPECT_EQ(level.Name(), "Level" + number);
    EXPECT_NE(level.GetComponent<vehicle::ParkingLevel>(), nullptr);
    EXPECT_EQ(level.Children()[0]->Name(), "ParkingTarget" + number);
    EXPECT_NE(level.Children()[0]->GetComponent<vehicle::ParkingArea>(), nullptr);
    EXPECT_EQ(level.Children()[2]->Name(), "SpawnPoint" + number);
    EXPECT_EQ(level.ActiveSelf(), i == 0) << "only the saved level (0 when missing) is shown";
  }
}

TEST_F(CitySceneTest, TheCarStartsAtTheLevelsSpawnPointAndTheClockRuns) {
  engine::Preferences::SetInt("LevelID", 4);
  engine::Scene& scene = LoadCity();
  const engine::SceneObject* car = scene.Find("PlayerCar");
  ASSERT_NE(car, nullptr);
  EXPECT_LT(glm::distance(car->GetTransform().Position(),
                          scene.Find("SpawnPoint5")->GetTransform().Position()),
            0.01f);  // the springs settle in the first frame
  auto* manager = scene.FindComponent<vehicle::LevelManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetState(), vehicle::LevelManager::State::Running);
  EXPECT_EQ(manager->Level(), scene.Find("Level5")->GetComponent<vehicle::ParkingLevel>());
}

TEST_F(CitySceneTest, FreeDrivingHidesTheLevelsAndTheirLabels) {
  engine::Preferences::SetText("CurrentScene", "City");
  engine::Scene& scene = LoadCity();
  EXPECT_TRUE(scene.Find("FreeDrive")->ActiveInHierarchy());
  EXPECT_FALSE(scene.Find("Levels")->ActiveInHierarchy());
  EXPECT_FALSE(scene.Find("LevelClock")->ActiveInHierarchy());
  EXPECT_FALSE(scene.Find("LevelManager")->ActiveInHierarchy());
  ASSERT_NE(scene.Find("PlayerCar"), nullptr);
  EXPECT_LT(glm::distance(scene.Find("PlayerCar")->GetTransform().Position(),
                          scene.Find("FreeDriveSpawn")->GetTransform().Position()),
            0.01f);  // the springs settle in the first frame
}

// The driving readouts stay under the finish shade; the summary's own must lie exactly
// over them, or the player sees both captions and times a few pixels apart.
TEST_F(CitySceneTest, TheFinishSummaryCoversTheDrivingReadouts) {
  engine::Scene& scene = LoadCity();
  const std::pair<const char*, const char*> pairs[] = {{"LevelClockPanel", "FinishTimePanel"},
                                                       {"HitPanel", "FinishHitPanel"}};
  for (const auto& [driving, finish] : pairs) {
    SCOPED_TRACE(finish);
    const auto under = engine::ScreenRectOf(*scene.Find(driving));
    const auto over = engine::ScreenRectOf(*scene.Find(finish));
    ASSERT_TRUE(under && over);
    EXPECT_EQ(*over, *under);
  }
}

}  // namespace
