// The vehicle kit's level rules: the clock, hit counting, failure, the pass with its
// result keys, and the panel buttons.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/Preferences.h"

namespace test {
namespace {

using engine::Preferences;
using State = vehicle::LevelManager::State;

class LevelManagerTest : public LevelFixture {};

TEST_F(LevelManagerTest, ClockCountsDownInMinutesAndSecondsAndFailsAtZero) {
  LoadLevel(1);
  EXPECT_EQ(clock->text, "01:00");
  Wait(0.5);
  EXPECT_EQ(clock->text, "00:59");
  Wait(50);
  EXPECT_EQ(clock->text, "00:09");
  EXPECT_EQ(manager->GetState(), State::Running);
  Wait(9.5);
  EXPECT_EQ(clock->text, "00:00");
  EXPECT_EQ(manager->GetState(), State::Failed);
  EXPECT_TRUE(failurePanel->ActiveSelf());
  EXPECT_FALSE(finishPanel->ActiveSelf());
  EXPECT_FALSE(controls->ActiveSelf());
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(Preferences::GetInt("TotalFailed"), 1);
  EXPECT_FALSE(Preferences::HasKey("Completed0"));
  Wait(2);
  EXPECT_EQ(clock->text, "00:00") << "the clock stays stopped";
  EXPECT_EQ(Preferences::GetInt("TotalFailed"), 1) << "one failure per run";
}

TEST_F(LevelManagerTest, TheClockLabelIsWrittenAgainWhenSomethingElseChangedIt) {
  LoadLevel(1);
  Wait(0.5);
  ASSERT_EQ(clock->text, "00:59");
  clock->text = "";
  Frames(1);
  EXPECT_EQ(clock->text, "00:59") << "the same reading, but the label no longer shows it";
}

TEST_F(LevelManagerTest, ClockOfTenMinutesShowsTwoDigitsEachSide) {
  LoadLevel(12);
  EXPECT_EQ(clock->text, "12:00");
  Wait(61);
  EXPECT_EQ(clock->text, "10:59");
}

TEST_F(LevelManagerTest, EachObstacleCountsAtMostOneHitEveryThreeSeconds) {
  LoadLevel();
  EXPECT_EQ(HitTexts(), Texts("0"));
  Hit(*coneA);
  EXPECT_EQ(HitTexts(), Texts("1"));
  Wait(1);
  Hit(*coneA);  // the same cone within 3 s
  EXPECT_EQ(HitTexts(), Texts("1"));
  Hit(*coneB);  // another cone counts at once
  EXPECT_EQ(HitTexts(), Texts("2"));
  Wait(2);  // 3 s after the first counted hit on cone A
  Hit(*coneA);
  EXPECT_EQ(HitTexts(), Texts("3"));
  EXPECT_EQ(Preferences::GetInt("TotalCollisions"), 3);
  EXPECT_EQ(manager->GetState(), State::Running) << "three hits still drive on";
}

// Two cones made parts of one obstacle, as walls meeting at a corner are: a bump on
// both is one hit, and the part hit next within 3 s adds none.
TEST_F(LevelManagerTest, PartsOfOneObstacleShareTheirHits) {
  LoadLevel();
  coneA->GetComponent<vehicle::Obstacle>()->group = 1;
  coneB->GetComponent<vehicle::Obstacle>()->group = 1;
  Hit(*coneA);
  Hit(*coneB);
  EXPECT_EQ(HitTexts(), Texts("1"));
  Wait(2);
  Hit(*coneB);
  EXPECT_EQ(HitTexts(), Texts("1"));
  Wait(1);  // 3 s after the counted hit on the group
  Hit(*coneB);
  EXPECT_EQ(HitTexts(), Texts("2"));
}

TEST_F(LevelManagerTest, TheFourthHitFailsTheLevel) {
  LoadLevel();
  for (int i = 0; i < 4; ++i) {
    Hit(i % 2 ? *coneB : *coneA);
    Wait(3);
  }
  EXPECT_EQ(manager->GetState(), State::Failed);
  EXPECT_EQ(HitTexts(), Texts("4"));
  EXPECT_TRUE(failurePanel->ActiveSelf());
  EXPECT_FALSE(controls->ActiveSelf());
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(Preferences::GetInt("TotalFailed"), 1);
  EXPECT_EQ(Preferences::GetInt("TotalCollisions"), 4);
  const std::string stopped = clock->text;
  Wait(5);
  EXPECT_EQ(clock->text, stopped);
  Hit(*coneA);
  EXPECT_EQ(HitTexts(), Texts("4")) << "no hit counts once the level is over";
}

TEST_F(LevelManagerTest, OnlyThePlayersCarCounts) {
  LoadLevel();
  engine::Contact contact;
  contact.collider = coneA->GetComponent<engine::BoxCollider>();
  contact.other = coneB->GetComponent<engine::BoxCollider>();
  coneA->GetComponent<vehicle::Obstacle>()->OnCollisionBegan(contact);
  EXPECT_EQ(HitTexts(), Texts("0"));
}

TEST_F(LevelManagerTest, ACarDrivenIntoAConeIsCountedOnceByThePhysics) {
  LoadLevel();
  Place(6, -4);
  Roll({0, 0, 3}, 2);
  EXPECT_EQ(HitTexts(), Texts("1"));
  EXPECT_EQ(manager->GetState(), State::Running);
}

// Stars by hits (3 for none, 2, 1, none for three), against an earlier result: the better
// of the two is kept, as the best time is.
TEST_F(LevelManagerTest, PassKeepsTheBetterOfTheStoredAndTheNewStars) {
  const struct {
    int stored;  // 0: none stored
    int hits;
    int stars;
  } cases[] = {{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {0, 3, 0}, {1, 0, 3}, {1, 1, 2},
               {1, 2, 1}, {1, 3, 1}, {3, 1, 3}, {3, 2, 3}, {2, 2, 2}, {2, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", hits " + std::to_string(c.hits));
    Preferences::ResetForTests();
    if (c.stored) Preferences::SetInt("Star0", c.stored);
    LoadLevel();
    for (int i = 0; i < c.hits; ++i) {
      Hit(*coneA);
      Wait(3);
    }
    ParkInTarget();
    Wait(2.1);
    EXPECT_EQ(manager->GetState(), State::Passed);
    EXPECT_EQ(Preferences::GetInt("Completed0"), 1);
    EXPECT_EQ(Preferences::GetInt("Star0"), c.stars);
    EXPECT_EQ(HitTexts(), Texts(std::to_string(c.hits)));
    EXPECT_EQ(Preferences::GetInt("TotalPassed"), 1);
  }
}

TEST_F(LevelManagerTest, PassShowsTheTimeLeftAndTheFinishPanelAndFreezesTheCar) {
  LoadLevel(1);
  countdown->Object().SetActive(true);
  Wait(10);
  ParkInTarget();
  Wait(1);
  EXPECT_TRUE(countdown->Object().ActiveSelf());
  EXPECT_EQ(manager->GetState(), State::Running) << "a second of holding is not enough";
  Wait(1.1);
  EXPECT_EQ(manager->GetState(), State::Passed);
  EXPECT_EQ(currentTime->text, "00:47");
  EXPECT_EQ(clock->text, "00:47");
  EXPECT_TRUE(finishPanel->ActiveSelf());
  EXPECT_FALSE(failurePanel->ActiveSelf());
  EXPECT_FALSE(controls->ActiveSelf());
  EXPECT_FALSE(countdown->Object().ActiveSelf());
  EXPECT_TRUE(Frozen());
  EXPECT_FLOAT_EQ(Preferences::GetFloat("Minutes0"), 0);
  // Parked from the first frame after 10 s, so 2 s of holding end at 12 s and a frame.
  EXPECT_NEAR(Preferences::GetFloat("Seconds0"), 60 - 12 - kStep, 0.001f);
  Wait(5);
  EXPECT_EQ(clock->text, "00:47") << "the clock stays stopped";
  EXPECT_EQ(Preferences::GetInt("TotalPassed"), 1);
}

// The time left is about 60 - wait - 2 s of holding.
TEST_F(LevelManagerTest, BestTimeIsTheOneWithMoreTimeLeft) {
  const struct {
    float oldMinutes, oldSeconds;
    double wait;
    float minutes, seconds;  // stored afterwards
  } cases[] = {
      {0, 30, 10, 0, 48},  // more seconds left: replaced
      {0, 50, 10, 0, 50},  // fewer: kept
      {1, 0, 10, 1, 0},    // more minutes win over more seconds
      {0, 0, 30, 0, 28},   // a first pass
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("old " + std::to_string(c.oldSeconds) + " wait " + std::to_string(c.wait));
    Preferences::ResetForTests();
    if (c.oldMinutes || c.oldSeconds) {
      Preferences::SetFloat("Minutes0", c.oldMinutes);
      Preferences::SetFloat("Seconds0", c.oldSeconds);
    }
    LoadLevel(1);
    Wait(c.wait);
    ParkInTarget();
    Wait(2.1);
    ASSERT_EQ(manager->GetState(), State::Passed);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Minutes0"), c.minutes);
    EXPECT_NEAR(Preferences::GetFloat("Seconds0"), c.seconds, 0.1f);
  }
}

TEST_F(LevelManagerTest, LevelNumAdvancesOnlyForTheLevelItNames) {
  const struct {
    int levelId;
    int levelNum;  // 0: no key
    int levelNumAfter;
    int passedLevels;  // 0: no key
  } cases[] = {{0, 0, 2, 1}, {0, 1, 2, 1}, {4, 5, 6, 1}, {0, 5, 5, 0}, {6, 5, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.levelId) + " LevelNum " + std::to_string(c.levelNum));
    Preferences::ResetForTests();
    Preferences::SetInt("LevelID", c.levelId);
    if (c.levelNum) Preferences::SetInt("LevelNum", c.levelNum);
    LoadLevel();
    ParkInTarget();
    Wait(2.1);
    ASSERT_EQ(manager->GetState(), State::Passed);
    EXPECT_EQ(Preferences::GetInt("Completed" + std::to_string(c.levelId)), 1);
    EXPECT_EQ(Preferences::GetInt("LevelNum"), c.levelNumAfter);
    EXPECT_EQ(Preferences::HasKey("PassedLevels"), c.passedLevels != 0);
    EXPECT_EQ(Preferences::GetInt("PassedLevels"), c.passedLevels);
  }
}

TEST_F(LevelManagerTest, ParkingNeedsTheWholeCarInsideAndAtRestForTheHoldTime) {
  LoadLevel();
  Place(0.8f, 10);  // 0.3 m over the side line
  Wait(3);
  EXPECT_EQ(manager->GetState(), State::Running);
  EXPECT_FALSE(countdown->Object().ActiveSelf());
  Place(0, 10, 90);  // across the bay: its ends stick out
  Wait(3);
  EXPECT_EQ(manager->GetState(), State::Running);

  Place(0, 9.4f);
  Roll({0, 0, 1}, 1);  // rolling through
  EXPECT_EQ(manager->GetState(), State::Running);
  EXPECT_FALSE(countdown->Object().ActiveSelf());

  ParkInTarget();
  Wait(1.5);
  EXPECT_TRUE(countdown->Object().ActiveSelf());
  EXPECT_EQ(countdown->text, "1");
  Place(0, 0);  // out again before the hold time: it starts over
  Wait(1);
  EXPECT_FALSE(countdown->Object().ActiveSelf());
  ParkInTarget();
  Wait(0.1);
  EXPECT_EQ(countdown->text, "2");
  Wait(1.5);
  EXPECT_EQ(manager->GetState(), State::Running);
  Wait(0.5);
  EXPECT_EQ(manager->GetState(), State::Passed);
}

TEST_F(LevelManagerTest, ATurnedTargetTakesACarTurnedWithIt) {
  LoadLevel();
  target->GetTransform().SetEulerAngles({0, 90, 0});
  Place(0, 10, 0);
  Wait(2.5);
  EXPECT_EQ(manager->GetState(), State::Running);
  Place(0, 10, 270);
  Wait(2.1);
  EXPECT_EQ(manager->GetState(), State::Passed);
}

// The car spawns before its first frame like the manager starts, in no fixed order.
TEST_F(LevelManagerTest, ClockStartsOnceThereIsACar) {
  LoadLevel(1, /*withCar=*/false);
  Wait(5);
  EXPECT_EQ(manager->GetState(), State::Waiting);
  auto late = std::make_unique<engine::SceneObject>("LateCar");
  late->SetTag("Player");
  late->AddComponent<vehicle::CarController>();
  manager->Object().GetScene()->AdoptRoot(std::move(late));
  Frames(1);
  EXPECT_EQ(manager->GetState(), State::Running);
  EXPECT_EQ(clock->text, "01:00");
}

}  // namespace
}  // namespace test
