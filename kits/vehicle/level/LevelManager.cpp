/*
 * Runs one level as a state machine: Waiting until a level and a car are found, then Running, then
 * Passed or Failed for good. OnFrame drives the clock and the parking check, while obstacles
 * report touches through OnObstacleHit. The level and car pointers are set before Running starts,
 * and the code that uses them without a check relies on that. Pass and Fail each freeze the time
 * left, change the state, update the saved totals and finish in End.
 */
#include "kits/vehicle/level/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/PlayerCar.h"
#include "kits/vehicle/level/ClockText.h"
#include "kits/vehicle/level/Obstacle.h"
#include "kits/vehicle/level/ParkingArea.h"
#include "kits/vehicle/level/ParkingLevel.h"

namespace vehicle {

using engine::Preferences;

namespace {

void AddOne(const std::string& key, int fallback = 0) {
  Preferences::SetInt(key, Preferences::GetInt(key, fallback) + 1);
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

const char* ToString(LevelManager::State state) {
  switch (state) {
    case LevelManager::State::Waiting:
      return "Waiting";
    case LevelManager::State::Running:
      return "Running";
    case LevelManager::State::Passed:
      return "Passed";
    case LevelManager::State::Failed:
      return "Failed";
  }
  return "?";
}

}  // namespace

void LevelManager::BeforeFirstFrame() {
  levelIndex_ = Preferences::GetInt(LevelIdKey, 0);
  WriteHits();
  if (parkingCountdownLabel) Show(&parkingCountdownLabel->Object(), false);
  if (FindLevelAndCar()) Start();
}

void LevelManager::OnFrame() {
  if (state_ == State::Waiting && FindLevelAndCar()) Start();
  if (state_ != State::Running) return;
  ShowClock();
  // Time is checked before parking, so a hold that would complete in the frame the clock runs out
  // is a failure.
  if (SecondsLeft() <= engine::kGameTimeTolerance) {
    Fail();
    return;
  }
  WatchParking();
}

bool LevelManager::FindLevelAndCar() {
  engine::Scene* scene = Object().GetScene();
  if (!scene) return false;
  level_ = scene->FindComponent<ParkingLevel>();
  // The target may be null and the level still starts; CarAtRestInTarget then stays false, so the
  // level cannot be passed.
  target_ = level_ ? level_->Object().GetComponentInChildren<ParkingArea>() : nullptr;
  car_ = FindPlayerCar(*scene);
  return level_ && car_;
}

void LevelManager::Start() {
  // The state and start time must be set before ShowClock, because SecondsLeft reads them; a level
  // of 2 minutes starts at 120.
  state_ = State::Running;
  totalSeconds_ = static_cast<float>(level_->minutes) * 60;
  startTime_ = engine::Time::Now();
  ShowClock();
}

float LevelManager::SecondsLeft() const {
  switch (state_) {
    case State::Waiting:
      return totalSeconds_;
    case State::Running:
      // Subtracted as doubles and only then narrowed, so the clock does not get coarser as game
      // time grows.
      return totalSeconds_ - static_cast<float>(engine::Time::Now() - startTime_);
    default:
      return stoppedLeft_;
  }
}

void LevelManager::ShowClock() {
  if (!clockLabel) return;
  // Formatted again only when the reading changes or something else wrote the label.
  const ClockFace face = FaceOf(SecondsLeft());
  if (shownFace_ == face && clockLabel->text == shownText_) return;
  shownFace_ = face;
  shownText_ = FormatClock(face);
  clockLabel->text = shownText_;
}

void LevelManager::WriteHits() {
  for (engine::Label* label : hitCountLabels)
    if (label) label->text = std::to_string(hits_);
}

void LevelManager::OnObstacleHit(const Obstacle& obstacle, const engine::Contact& contact) {
  if (state_ != State::Running || !contact.other) return;
  // The touching part may sit on a child of the car, hence the search upwards; touches by other
  // bodies do not count.
  if (contact.other->Object().GetComponentInParent<CarController>() != car_) return;
  const double now = engine::Time::Now();
  const ObstacleKey key = KeyOf(obstacle);
  const auto last = lastCountedHit_.find(key);
  // Only a counted hit sets the time: with an interval of 3, touches at 10, 12 and 13 s count at
  // 10 and 13, because the one at 12 does not start a new wait.
  if (last != lastCountedHit_.end() &&
      now - last->second < hitInterval - engine::kGameTimeTolerance)
    return;
  lastCountedHit_[key] = now;
  ++hits_;
  WriteHits();
  AddOne(TotalCollisionsKey);
  if (hits_ >= hitsToFail) Fail();
}

LevelManager::ObstacleKey LevelManager::KeyOf(const Obstacle& obstacle) {
  // Obstacles of one group share one entry and so one interval. A single obstacle's key holds its
  // address, so it cannot equal a group's.
  if (obstacle.group > 0) return {nullptr, obstacle.group};
  return {&obstacle, 0};
}

bool LevelManager::CarAtRestInTarget() const {
  if (!target_ || !target_->Object().ActiveInHierarchy()) return false;
  const auto* box = car_->GetComponent<engine::BoxCollider>();
  if (!box || !target_->Contains(*box)) return false;
  const auto* body = car_->GetComponent<engine::Rigidbody>();
  return !body || glm::length(body->Velocity()) < target_->restSpeed;
}

void LevelManager::WatchParking() {
  engine::SceneObject* countdown =
      parkingCountdownLabel ? &parkingCountdownLabel->Object() : nullptr;
  if (!CarAtRestInTarget()) {
    // -1 means not parked: one frame outside the target or too fast starts the hold over.
    parkedSince_ = -1;
    Show(countdown, false);
    return;
  }
  const double now = engine::Time::Now();
  if (parkedSince_ < 0) parkedSince_ = now;
  // With a hold of 3 s begun at 20.0, a car still at rest at 21.2 has 1.8 left.
  const double remaining = target_->holdSeconds - (now - parkedSince_);
  if (remaining <= engine::kGameTimeTolerance) {
    Pass();
    return;
  }
  Show(countdown, true);
  parkingCountdownLabel->text = std::to_string(static_cast<int>(std::ceil(remaining)));
}

void LevelManager::Pass() {
  // Read while still Running: once the state changes, SecondsLeft returns stoppedLeft_ itself.
  stoppedLeft_ = SecondsLeft();
  state_ = State::Passed;
  const std::string index = std::to_string(levelIndex_);
  Preferences::SetInt(CompletedKey + index, 1);
  // Like the time, the stars are the best run's: a worse run leaves them, and three hits
  // earn none.
  const int stars = 3 - hits_;
  // One hit gives 2 stars, which replace a saved 1 but not a saved 3.
  if (stars > Preferences::GetInt(StarKey + index, 0)) Preferences::SetInt(StarKey + index, stars);
  const ClockTime left = SplitClock(stoppedLeft_);
  const float bestMinutes = Preferences::GetFloat(MinutesKey + index);
  const float bestSeconds = Preferences::GetFloat(SecondsKey + index);
  const float minutes = static_cast<float>(left.minutes);
  // Minutes decide first: 1 min 5 s left beats 0 min 50 s, and the seconds count only when the
  // minutes are equal. Both keys are written together, so they describe the same run.
  if (minutes > bestMinutes || (minutes == bestMinutes && left.seconds > bestSeconds)) {
    Preferences::SetFloat(MinutesKey + index, minutes);
    Preferences::SetFloat(SecondsKey + index, left.seconds);
  }
  AddOne(TotalPassedKey);
  // "LevelNum" is the number of the next level the career expects; a new store starts
  // at level 1.
  const int levelNum = Preferences::GetInt(LevelNumKey, 1);
  // Index 2 is level 3, so it moves the career on only while "LevelNum" is 3; replaying an earlier
  // level leaves both numbers alone.
  if (levelIndex_ + 1 == levelNum) {
    Preferences::SetInt(LevelNumKey, levelNum + 1);
    AddOne(PassedLevelsKey);
  }
  if (currentTimeLabel) currentTimeLabel->text = FormatClock(stoppedLeft_);
  End(finishPanel);
}

void LevelManager::Fail() {
  // The last frame can overshoot the end of the clock, so the time kept is never below 0.
  stoppedLeft_ = std::max(0.0f, SecondsLeft());
  state_ = State::Failed;
  // Called after the state change, so the label gets the frozen time.
  ShowClock();
  AddOne(TotalFailedKey);
  End(failurePanel);
}

// The labels are written before the panel shows, so the result screens inside it read
// the final hits and time when they start.
void LevelManager::End(engine::SceneObject* panel) {
  parkedSince_ = -1;
  Show(panel, true);
  Show(drivingControls, false);
  if (parkingCountdownLabel) Show(&parkingCountdownLabel->Object(), false);
  // A kinematic body no longer answers to forces, and the disabled controller stops driving, so
  // the car takes no further part once the level has ended.
  if (auto* body = car_->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  car_->SetEnabled(false);
}

void LevelManager::Describe(nlohmann::json& out) const {
  out["state"] = ToString(state_);
  out["levelIndex"] = levelIndex_;
  out["hits"] = hits_;
  out["secondsLeft"] = SecondsLeft();
}

}  // namespace vehicle
