#pragma once
// The parameters sent with one event, under the provider's predefined names. Putting a
// name again replaces its value; the set keeps the order in which names were first put.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "kits/analytics/AnalyticsNames.h"

namespace analyticskit {

class EventParameters {
 public:
  EventParameters& PutText(TextParameter parameter, std::string value);
  EventParameters& PutInt(IntParameter parameter, std::int32_t value);

  // A JSON object: texts as strings, integers as numbers.
  const nlohmann::ordered_json& Values() const { return values_; }

 private:
  nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace analyticskit
