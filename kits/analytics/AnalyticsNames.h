#pragma once
// The analytics provider's predefined events and parameter names. Only these can be sent,
// so every event in the queue is one the provider's reports understand.
#include <string_view>

namespace analyticskit {

enum class Event { ItemViewed, LevelCompleted, AdClick, AdSkipped, AdRewarded };
// "item_viewed", "level_completed", "ad_click", "ad_skipped", "ad_rewarded".
std::string_view EventName(Event event);

enum class TextParameter { ItemId, ItemName, LevelName };
// "item_id", "item_name", "level_name".
std::string_view ParameterName(TextParameter parameter);

enum class IntParameter { LevelNumber };
// "level_number".
std::string_view ParameterName(IntParameter parameter);

}  // namespace analyticskit
