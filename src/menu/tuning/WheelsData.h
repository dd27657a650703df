#pragma once
// The rim shop's pictures: rim r shows picture r mod 4, so at least four are needed.
#include <string>
#include <vector>

#include "engine/Assets.h"

namespace Korvane::Menu {

class WheelsData : public engine::Asset {
 public:
  WheelsData(std::string name, std::vector<std::string> pictures)
      : engine::Asset(std::move(name)), wheels(std::move(pictures)) {}

  std::vector<std::string> wheels;  // picture styles
};

}  // namespace Korvane::Menu
