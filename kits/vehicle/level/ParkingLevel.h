#pragma once
// Marks the root of one career level for the level manager: the level's clock in whole
// minutes. The level's parking target (a ParkingArea) and its obstacles sit below it.
#include "engine/Component.h"

namespace vehicle {

class ParkingLevel : public engine::Component {
 public:
  explicit ParkingLevel(int minutes = 2) : minutes(minutes) {}

  int minutes;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace vehicle
