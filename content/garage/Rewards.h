#pragma once
// The garage's rewards: the free-reward button, its offer and finished pop-ups, and the
// daily-reward pop-up with its seven day tiles. docs/scene-objects.md lists every control.
#include "engine/Scene.h"

namespace content {

// Dollars the free-reward offer pays for one watched advertisement; it hands this amount
// to every show-ad button of the garage when the scene starts.
inline constexpr int kFreeRewardDollars = 1000;
// What the daily tiles pay, day 1 first.
inline constexpr int kDailyRewardDollars[] = {100, 200, 300, 400, 500, 750, 1000};

// Call after the other garage sections, so the pop-ups draw above them; the daily-reward
// pop-up, shown as the garage opens, comes last of all. The finished pop-up is built
// before the offer, so it listens when the offer broadcasts its amount.
void BuildGarageRewards(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace content
