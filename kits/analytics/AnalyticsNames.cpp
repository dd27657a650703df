/*
 * Maps the event and parameter enums to the fixed strings used in the queue's JSON, with one
 * switch for each enum and no state.
 */
#include "kits/analytics/AnalyticsNames.h"

namespace analyticskit {

std::string_view EventName(Event event) {
  switch (event) {
    case Event::ItemViewed:
      return "item_viewed";
    case Event::LevelCompleted:
      return "level_completed";
    case Event::AdClick:
      return "ad_click";
    case Event::AdSkipped:
      return "ad_skipped";
    case Event::AdRewarded:
      return "ad_rewarded";
  }
  // Reached only by a value cast from outside the enum. With no default case, a compiler can warn
  // when a new enumerator has no name.
  return "unknown_event";
}

std::string_view ParameterName(TextParameter parameter) {
  switch (parameter) {
    case TextParameter::ItemId:
      return "item_id";
    case TextParameter::ItemName:
      return "item_name";
    case TextParameter::LevelName:
      return "level_name";
  }
  return "unknown_parameter";
}

std::string_view ParameterName(IntParameter parameter) {
  switch (parameter) {
    case IntParameter::LevelNumber:
      return "level_number";
  }
  return "unknown_parameter";
}

}  // namespace analyticskit
