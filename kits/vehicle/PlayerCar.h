#pragma once
// The player's car: the first active car controller whose object carries the tag "Player".
// Scenes spawn it before their first frame, so whoever drives it looks it up when needed.
#include "engine/Scene.h"
#include "kits/vehicle/CarController.h"

namespace vehicle {

inline constexpr const char* PlayerTag = "Player";

CarController* FindPlayerCar(const engine::Scene& scene);

}  // namespace vehicle
