// Checks of the world beyond one object: the scene, saved data, the log, opened addresses.
#include <charconv>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/ScriptText.h"
#include "app/scenario/StoredPreference.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/services/BrowserOpener.h"

namespace app::scenario {
namespace {

// Passes only when the active scene's name equals the argument exactly. An empty active name is
// reported as "no scene" rather than as a pair of quotes.
void Scene(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const std::string active = engine::SceneManager::ActiveName();
  context.Check(active == args.Text(0), "scene " + Quote(args.Text(0)),
                active.empty() ? "no scene" : Quote(active));
}

// Puts the type before the value, so a failed check shows a mismatch of type as well as of value:
// an int 3 and a text 3 read differently.
std::string PrefText(const engine::PrefValue& value) {
  const std::string type(engine::TypeName(engine::TypeOf(value)));
  if (const auto* number = std::get_if<std::int32_t>(&value))
    return type + " " + std::to_string(*number);
  if (const auto* real = std::get_if<float>(&value)) return type + " " + FloatText(*real);
  // Neither number matched, so the value must be text; a new alternative in the variant would make
  // this std::get throw.
  return type + " " + Quote(std::get<std::string>(value));
}

// VALUE read with the stored value's type; text that does not read as that type matches
// nothing.
bool Matches(const engine::PrefValue& stored, const std::string& text) {
  const char* end = text.data() + text.size();
  if (const auto* number = std::get_if<std::int32_t>(&stored)) {
    std::int32_t expected = 0;
    const auto [at, error] = std::from_chars(text.data(), end, expected);
    // The whole text has to be consumed: "12abc" stops at 'a' and matches nothing, and neither
    // does "+12" or a number too large for 32 bits.
    return error == std::errc() && at == end && expected == *number;
  }
  if (const auto* real = std::get_if<float>(&stored)) {
    float expected = 0;
    const auto [at, error] = std::from_chars(text.data(), end, expected);
    // Exact equality works because the text is parsed straight to float: "0.1" gives the same
    // value as a stored 0.1f, while a double 0.1 would differ from it.
    return error == std::errc() && at == end && expected == *real;
  }
  return std::get<std::string>(stored) == text;
}

void Pref(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  const auto stored = StoredPreference(args.Text(0));
  // Only text is quoted in the expectation, in line with how PrefText shows the stored value.
  const bool isText = stored && std::holds_alternative<std::string>(*stored);
  // The test of `stored` comes first, since dereferencing an empty optional is undefined.
  context.Check(stored && Matches(*stored, args.Text(1)),
                "pref " + Quote(args.Text(0)) + " " + (isText ? Quote(args.Text(1)) : args.Text(1)),
                stored ? PrefText(*stored) : "no such key");
}

void NoPref(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const auto stored = StoredPreference(args.Text(0));
  context.Check(!stored, "no pref " + Quote(args.Text(0)), stored ? PrefText(*stored) : "");
}

std::string LogLineText(const engine::LogLine& line) {
  return std::string(engine::ToString(line.level)) + ": " + line.text;
}

// The first line of the log since the run began that holds the text, as the log file
// writes it ("warning: ...").
const engine::LogLine* FindLogLine(const std::string& text) {
  // Level and text are searched as one string, so "warning:" alone finds the first warning. The
  // pointer leads into the log's own lines; callers use it at once and do not keep it.
  for (const auto& line : engine::Log::Lines())
    if (LogLineText(line).find(text) != std::string::npos) return &line;
  return nullptr;
}

void LogHas(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  context.Check(FindLogLine(args.Text(0)) != nullptr, "log line containing " + Quote(args.Text(0)),
                "none in " + std::to_string(engine::Log::Lines().size()) + " lines");
}

void LogLacks(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const engine::LogLine* line = FindLogLine(args.Text(0));
  context.Check(line == nullptr, "no log line containing " + Quote(args.Text(0)),
                line ? Quote(LogLineText(*line)) : "");
}

void Opened(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  std::string opened;
  bool found = false;
  // The loop goes on after a match so that `opened` lists every address, which is what a failed
  // check reports. Addresses are compared whole, so a prefix does not count.
  for (const auto& url : engine::BrowserOpener::Opened()) {
    opened += (opened.empty() ? "" : ", ") + Quote(url);
    found = found || url == args.Text(0);
  }
  context.Check(found, "opened " + Quote(args.Text(0)), opened.empty() ? "none opened" : opened);
}

}  // namespace

void RegisterStateChecks() {
  RegisterScenarioCheck("scene", "expect scene NAME", Scene);
  RegisterScenarioCheck("pref", "expect pref KEY VALUE", Pref);
  RegisterScenarioCheck("no-pref", "expect no-pref KEY", NoPref);
  RegisterScenarioCheck("log", "expect log \"SUBSTRING\"", LogHas);
  RegisterScenarioCheck("no-log", "expect no-log \"SUBSTRING\"", LogLacks);
  RegisterScenarioCheck("opened", "expect opened URL", Opened);
}

}  // namespace app::scenario
