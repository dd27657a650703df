#include "src/game/Timer.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace Korvane::Game {
namespace {

// Game time is a sum of frame steps; without this, a minute of 1/60 s frames could read
// as 59.999 s and show "00 : 59 : 99".
constexpr double kRounding = 1e-4;

}  // namespace

void Timer::BeforeFirstFrame() {
  starttime = static_cast<float>(engine::Time::Now());
  if (!timerLabel)
    engine::Log::Warning("Timer on '" + Object().Path() + "' has no label to show the time in");
}

void Timer::OnFrame() {
  timecount = static_cast<float>(engine::Time::Now() - starttime);
  const double counted = timecount + kRounding;
  minutes = static_cast<int>(std::floor(counted / 60));
  seconds = static_cast<int>(std::floor(std::fmod(counted, 60.0)));
  fraction = static_cast<int>(std::floor(std::fmod(counted * 100, 100.0)));
  if (timerLabel) timerLabel->text = Format(minutes, seconds, fraction);
}

std::string Timer::Format(int minutes, int seconds, int hundredths) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d : %02d : %02d", minutes, seconds, hundredths);
  return text;
}

void Timer::Describe(nlohmann::json& out) const {
  out["timecount"] = timecount;
  out["minutes"] = minutes;
  out["seconds"] = seconds;
  out["fraction"] = fraction;
}

}  // namespace Korvane::Game
