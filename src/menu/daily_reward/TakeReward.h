#pragma once
// Marks the daily-reward pop-up's take button, which claims the current day's amount.
#include "engine/Component.h"

namespace Korvane::Menu::DailyReward {

class TakeReward : public engine::Component {};

}  // namespace Korvane::Menu::DailyReward
