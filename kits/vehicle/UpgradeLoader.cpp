/*
 * Copies up to three numbers, chosen by saved levels, into the CarController on the same object
 * when this component is created. Entry looks up each level and returns null for an empty table,
 * which leaves that controller value as it was. The preferences are only read here.
 */
#include "kits/vehicle/UpgradeLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "kits/vehicle/CarController.h"

namespace vehicle {

// On creation, which comes before every first frame, so the controller drives with the
// upgraded numbers from its first step.
void UpgradeLoader::OnCreated() {
  const engine::Scene* scene = Object().GetScene();
  const std::string sceneName = scene ? scene->Name() : "";
  if (sceneName.find("Garage") != std::string::npos || sceneName.find("Menu") != std::string::npos)
    return;
  auto* controller = GetComponent<CarController>();
  if (!controller) {
    engine::Log::Warning("UpgradeLoader on '" + Object().Path() +
                         "' has no CarController on its object; the upgrades are not applied");
    return;
  }
  // An index set by the spawner wins even when it is 0; the saved one counts only when carIndex is
  // unset.
  const int car = carIndex.value_or(engine::Preferences::GetInt(CarIndexKey, 0));
  if (const float* power = Entry(enginePowerLevels, EngineKey, car))
    controller->enginePower = *power;
  if (const float* speed = Entry(topSpeedLevels, SpeedKey, car)) controller->topSpeed = *speed;
  if (const float* brake = Entry(brakePowerLevels, BrakeKey, car)) controller->brakePower = *brake;
}

const float* UpgradeLoader::Entry(const std::vector<float>& table, const char* key, int car) const {
  // Must come before the clamp, whose upper bound would otherwise be -1, below its lower bound.
  if (table.empty()) return nullptr;
  const int level = engine::Preferences::GetInt(std::string(key) + std::to_string(car), 0);
  const int last = static_cast<int>(table.size()) - 1;
  // With ten entries, level 12 gives entry 9 and level -1 gives entry 0. The pointer leads into
  // the table itself, so use it before the vector changes.
  return &table[std::clamp(level, 0, last)];
}

void UpgradeLoader::Describe(nlohmann::json& out) const {
  out["enginePowerLevels"] = enginePowerLevels;
  out["topSpeedLevels"] = topSpeedLevels;
  out["brakePowerLevels"] = brakePowerLevels;
  if (carIndex) out["carIndex"] = *carIndex;
}

}  // namespace vehicle
