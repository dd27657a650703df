#pragma once
// The vehicle kit's level logic: runs the level's countdown clock, counts the player's
// hits on the level's obstacles, watches the parking target, and ends the level with a
// pass (result keys, finish panel) or a failure (failure panel). The buttons that leave
// the panels are the scene's.
//
// The level is the active ParkingLevel of the scene, the car the player's (PlayerCar.h);
// both are looked for every frame until found, so the
// manager does not depend on the order in which the scene starts its components.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "kits/vehicle/level/ClockText.h"

namespace engine {
class BoxCollider;
class Label;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class CarController;
class Obstacle;
class ParkingArea;
class ParkingLevel;

class LevelManager : public engine::Component {
 public:
  // Keys of the preference store; "LevelID" is read, the others written.
  static constexpr const char* LevelIdKey = "LevelID";
  static constexpr const char* CompletedKey = "Completed";
  static constexpr const char* StarKey = "Star";
  static constexpr const char* MinutesKey = "Minutes";
  static constexpr const char* SecondsKey = "Seconds";
  static constexpr const char* TotalPassedKey = "TotalPassed";
  static constexpr const char* TotalFailedKey = "TotalFailed";
  static constexpr const char* TotalCollisionsKey = "TotalCollisions";
  static constexpr const char* LevelNumKey = "LevelNum";
  static constexpr const char* PassedLevelsKey = "PassedLevels";

  enum class State { Waiting, Running, Passed, Failed };

  // Authored in the scene. Any of them may be missing; the rules run the same.
  engine::Label* clockLabel = nullptr;
  std::vector<engine::Label*> hitCountLabels;
  engine::Label* currentTimeLabel = nullptr;
  engine::Label* parkingCountdownLabel = nullptr;  // its object is shown while parking
  engine::SceneObject* finishPanel = nullptr;
  engine::SceneObject* failurePanel = nullptr;
  engine::SceneObject* drivingControls = nullptr;

  float hitInterval = 3;  // seconds in which one obstacle counts at most one hit
  int hitsToFail = 4;

  void BeforeFirstFrame() override;
  void OnFrame() override;

  // From an obstacle of the level: a body began touching it.
  void OnObstacleHit(const Obstacle& obstacle, const engine::Contact& contact);

  State GetState() const { return state_; }
  int Hits() const { return hits_; }
  int LevelIndex() const { return levelIndex_; }
  float SecondsLeft() const;
  const ParkingLevel* Level() const { return level_; }
  const ParkingArea* Target() const { return target_; }
  CarController* Car() const { return car_; }

  void Describe(nlohmann::json& out) const override;

 private:
  bool FindLevelAndCar();
  void Start();
  void ShowClock();
  void WriteHits();
  void WatchParking();
  bool CarAtRestInTarget() const;
  void Pass();
  void Fail();
  void End(engine::SceneObject* panel);

  State state_ = State::Waiting;
  int levelIndex_ = 0;
  int hits_ = 0;
  double startTime_ = 0;
  float totalSeconds_ = 0;
  float stoppedLeft_ = 0;  // the time left when the clock stopped
  double parkedSince_ = -1;
  // An obstacle on its own, or the group whose part it is (Obstacle::group).
  using ObstacleKey = std::pair<const Obstacle*, int>;
  static ObstacleKey KeyOf(const Obstacle& obstacle);

  std::map<ObstacleKey, double> lastCountedHit_;
  ParkingLevel* level_ = nullptr;
  ParkingArea* target_ = nullptr;
  CarController* car_ = nullptr;
  std::optional<ClockFace> shownFace_;  // what the clock label was last given
  std::string shownText_;
};

}  // namespace vehicle
