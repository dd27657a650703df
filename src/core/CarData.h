#pragma once
// Data asset of one car of the catalogue: its drivable template and its price in dollars.
#include <cstdint>
#include <string>

#include "engine/Assets.h"

namespace Korvane::Menu {

class CarData : public engine::Asset {
 public:
  explicit CarData(std::string name, engine::Template* prefab = nullptr, std::int32_t price = 0)
      : engine::Asset(std::move(name)), Prefab(prefab), Price(price) {}

  engine::Template* Prefab;
  std::int32_t Price;
};

}  // namespace Korvane::Menu
