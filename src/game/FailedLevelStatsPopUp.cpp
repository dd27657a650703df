/*
 * Fills the failure statistics once, before the first frame. The hit count is read from the kit's
 * label into _collisions, and SetTime and SetTouch then compare it with MaxTouches, so that
 * exactly one of the two rows turns red. The count must be read first, because both methods depend
 * on it.
 */
#include "src/game/FailedLevelStatsPopUp.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/FloatText.h"
#include "src/game/ResultLabels.h"

namespace Korvane::Game {

using engine::Preferences;

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

void MarkRed(const std::vector<engine::Label*>& labels, engine::Image& frame) {
  // The lists may hold null labels, which are skipped; the frame is a reference and must exist.
  for (engine::Label* label : labels)
    if (label) label->color = kRed;
  frame.color = kRed;
}

}  // namespace

// The kit fails a level on its fourth hit, so three hits already count as the cause.
void FailedLevelStatsPopUp::BeforeFirstFrame() {
  if (const auto hits = ParseWholeNumber(_touchText->text)) {
    _collisions = *hits;
  } else {
    engine::Log::Warning("FailedLevelStatsPopUp: '" + _touchText->Object().Path() + "' shows \"" +
                         _touchText->text +
                         "\", not the hit count the vehicle kit writes; counted as 0");
    // Zero is below MaxTouches, so an unreadable count is shown as a time-out.
    _collisions = 0;
  }
  SetTime();
  SetTouch();
}

void FailedLevelStatsPopUp::SetTime() {
  if (_collisions < MaxTouches) {
    MarkRed(_timeRelatedText, *_timeFrame);
    _timeText->text = TimeOutText;
    return;
  }
  // The level number is appended to each key: level 4 reads "Minutes4" and "Seconds4". A missing
  // entry reads as 0.
  const std::string index = std::to_string(Preferences::GetInt(LevelPrefsName, 0));
  const float minutes = Preferences::GetFloat(MinutesKey + index, 0);
  const float seconds = Preferences::GetFloat(SecondsKey + index, 0);
  // Seconds are rounded down and not padded: 1 minute and 5.8 seconds give "1:5".
  _timeText->text =
      GeneralFloatText(minutes) + ":" + std::to_string(static_cast<long long>(std::floor(seconds)));
}

void FailedLevelStatsPopUp::SetTouch() {
  if (_collisions >= MaxTouches) MarkRed(_touchRelatedText, *_touchFrame);
}

void FailedLevelStatsPopUp::Describe(nlohmann::json& out) const {
  out["collisions"] = _collisions;
}

}  // namespace Korvane::Game
