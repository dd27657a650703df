#include "src/game/FinishedLevelStatsPopUp.h"

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "src/core/CurrencyEvents.h"
#include "src/game/ResultLabels.h"

namespace Korvane::Game {

using Menu::CurrencyEvents;

namespace {

// A part of a label the kit should have written as a whole number; 0, with a warning,
// when it did not.
std::int32_t NumberOrZero(const std::optional<std::int32_t>& number, const engine::Label& label) {
  if (number) return *number;
  engine::Log::Warning("FinishedLevelStatsPopUp: '" + label.Object().Path() + "' shows \"" +
                       label.text + "\", not the number the vehicle kit writes; counted as 0");
  return 0;
}

}  // namespace

void FinishedLevelStatsPopUp::BeforeFirstFrame() {
  SetTimeMoney();
  SetTouchMoney();
  _totalMoneyText->text = std::to_string(_totalMoney) + MoneySymbol;
  CurrencyEvents::SendDollarsAdded(_totalMoney);
}

// The time left, "MM:SS": a minute pays 100, a second 10, so a faster park pays more.
void FinishedLevelStatsPopUp::SetTimeMoney() {
  const std::string& clock = _timeText->text;
  const auto colon = clock.find(':');
  const std::string_view minutes = std::string_view(clock).substr(0, colon);
  const std::string_view seconds =
      colon == std::string::npos ? std::string_view() : std::string_view(clock).substr(colon + 1);
  const std::int64_t timeMoney =
      std::int64_t{NumberOrZero(ParseWholeNumber(minutes), *_timeText)} * 100 +
      std::int64_t{NumberOrZero(ParseWholeNumber(seconds), *_timeText)} * 10;
  const std::int32_t dollars = ClampDollars(timeMoney);
  _timeMoneyText->text = std::to_string(dollars) + MoneySymbol;
  _totalMoney = ClampDollars(std::int64_t{_totalMoney} + dollars);
}

// Every hit below three pays 100, times the multiplier.
void FinishedLevelStatsPopUp::SetTouchMoney() {
  const std::int64_t hits = NumberOrZero(ParseWholeNumber(_touchText->text), *_touchText);
  const std::int32_t dollars = ClampDollars((MaxTouches - hits) * MoneyMultiplier * 100);
  _touchMoneyText->text = std::to_string(dollars) + MoneySymbol;
  _totalMoney = ClampDollars(std::int64_t{_totalMoney} + dollars);
}

void FinishedLevelStatsPopUp::Describe(nlohmann::json& out) const {
  out["MoneyMultiplier"] = MoneyMultiplier;
  out["totalMoney"] = _totalMoney;
}

}  // namespace Korvane::Game
