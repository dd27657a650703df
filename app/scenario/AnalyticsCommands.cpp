/*
 * One check is registered that searches the logged analytics events for a given name and a set of
 * parameter values. The script's words become key and value pairs, each event is compared with
 * them, and one matching event is enough to pass.
 */
#include "app/scenario/AnalyticsCommands.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptText.h"
#include "kits/analytics/Analytics.h"

namespace app::scenario {
namespace {

using Parameter = std::pair<std::string, std::string>;

// Argument 0 is the event name, so the parameters start at 1. The split is at the first '=', so
// `A=b=c` gives key `A` and value `b=c`. The value may be empty, the key may not.
std::vector<Parameter> ExpectedParameters(const Arguments& args) {
  std::vector<Parameter> parameters;
  for (std::size_t i = 1; i < args.Size(); ++i) {
    const std::string& word = args.Text(i);
    const auto equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
      args.Fail("a parameter is written NAME=VALUE, not " + Quote(word));
    parameters.emplace_back(word.substr(0, equals), word.substr(equals + 1));
  }
  return parameters;
}

// Text is compared without its JSON quotes, other types by their JSON form: the word `3` matches
// both the number 3 and the text "3".
bool ValueIs(const nlohmann::ordered_json& value, const std::string& expected) {
  return value.is_string() ? value.get<std::string>() == expected : value.dump() == expected;
}

// Parameters the event has beyond the expected ones are ignored.
bool Matches(const nlohmann::ordered_json& event, const std::string& name,
             const std::vector<Parameter>& parameters) {
  if (event.at("event") != name) return false;
  const nlohmann::ordered_json& values = event.at("parameters");
  for (const auto& [key, expected] : parameters) {
    const auto found = values.find(key);
    if (found == values.end() || !ValueIs(*found, expected)) return false;
  }
  return true;
}

void AnalyticsQueued(const Arguments& args, ScenarioContext& context) {
  args.Expect(1, 64);
  const std::string& name = args.Text(0);
  const std::vector<Parameter> parameters = ExpectedParameters(args);

  bool found = false;
  std::string queued;
  for (const auto& event : analyticskit::Analytics::LoggedEvents()) {
    // Once a match is found the comparison is skipped, but the loop goes on, because the message
    // lists every event.
    found = found || Matches(event, name, parameters);
    queued += (queued.empty() ? "" : ", ") + event.at("event").get<std::string>() + " " +
              event.at("parameters").dump();
  }
  std::string expected = "analytics " + Quote(name);
  for (const auto& [key, value] : parameters) expected += " " + key + "=" + value;
  context.Check(found, expected, queued.empty() ? "no analytics events" : queued);
}

}  // namespace

void RegisterAnalyticsCommands() {
  static const bool registered = [] {
    RegisterScenarioCheck("analytics", "expect analytics \"EVENT\" [NAME=VALUE ...]",
                          AnalyticsQueued);
    return true;
  }();
  (void)registered;
}

}  // namespace app::scenario
