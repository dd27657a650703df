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
  // Written every frame: two digits each by hand, snprintf only for what "%02d" would
  // give more or other characters.
  const auto twoDigits = [](int value) { return value >= 0 && value < 100; };
  if (twoDigits(minutes) && twoDigits(seconds) && twoDigits(hundredths)) {
    std::string text = "00 : 00 : 00";
    const auto put = [&text](std::size_t at, int value) {
      text[at] = static_cast<char>('0' + value / 10);
      text[at + 1] = static_cast<char>('0' + value % 10);
    };
    put(0, minutes);
    put(5, seconds);
    put(10, hundredths);
    return text;
  }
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
