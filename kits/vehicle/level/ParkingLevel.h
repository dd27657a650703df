#pragma once
// Marks the root of one career level for the level manager: the level's clock in whole
// minutes and its title, which the level's banner shows. The level's parking target (a ParkingArea)
// and its obstacles sit below it.
#include <string>
#include <utility>

#include "engine/Component.h"

namespace vehicle {

class ParkingLevel : public engine::Component {
 public:
  explicit ParkingLevel(int minutes = 2, std::string title = "")
      : minutes(minutes), title(std::move(title)) {}

  int minutes;
  std::string title;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace vehicle
