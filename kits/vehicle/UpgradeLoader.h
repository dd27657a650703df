#pragma once
// Applies the bought upgrade levels of the driven car to the car controller beside it,
// before the car's first frame: level n of "Engine", "Speed" and "Brake" (plus the car's
// index) gives entry n of the engine-power, top-speed and brake-power tables. Menu scenes (a name
// holding "Garage" or "Menu") keep the template's own numbers, so the garage's stats show the car
// as it comes.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace vehicle {

class UpgradeLoader : public engine::Component {
 public:
  static constexpr const char* CarIndexKey = "CarIndex";
  static constexpr const char* EngineKey = "Engine";
  static constexpr const char* SpeedKey = "Speed";
  static constexpr const char* BrakeKey = "Brake";

  // Indexed by level, 0 to 9 at least; authored on each car template.
  std::vector<float> enginePowerLevels;
  std::vector<float> topSpeedLevels;
  std::vector<float> brakePowerLevels;
  // The car's index, set by whoever spawns it before it is created, so that a saved index
  // the spawner had to replace does not pick another car's levels. Unset: "CarIndex".
  std::optional<int> carIndex;

  void OnCreated() override;

  void Describe(nlohmann::json& out) const override;

 private:
  // The entry for the level saved under `key` + the driven car's index, or nothing when
  // the table is empty; a level outside the table takes its nearest end.
  const float* Entry(const std::vector<float>& table, const char* key, int car) const;
};

}  // namespace vehicle
