#pragma once
// The looks every daily-reward tile shares: pictures for each state and the currency
// sign written after every amount.
#include <string>
#include <utility>

#include "engine/Assets.h"

namespace Korvane::Menu::DailyReward {

class RewardData : public engine::Asset {
 public:
  explicit RewardData(std::string name) : engine::Asset(std::move(name)) {}

  std::string defaultForeground;
  std::string lockedForeground;
  std::string activeBackground;
  std::string lockedBackground;
  std::string currencySign;
};

}  // namespace Korvane::Menu::DailyReward
