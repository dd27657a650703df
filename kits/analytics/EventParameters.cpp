/*
 * Collects one event's parameters into an ordered JSON object keyed by ParameterName; each put
 * returns the same object, so calls can be chained.
 */
#include "kits/analytics/EventParameters.h"

#include <utility>

namespace analyticskit {

EventParameters& EventParameters::PutText(TextParameter parameter, std::string value) {
  values_[std::string(ParameterName(parameter))] = std::move(value);
  return *this;
}

EventParameters& EventParameters::PutInt(IntParameter parameter, std::int32_t value) {
  values_[std::string(ParameterName(parameter))] = value;
  return *this;
}

}  // namespace analyticskit
