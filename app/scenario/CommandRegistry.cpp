#include "app/scenario/CommandRegistry.h"

#include <map>
#include <stdexcept>

#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"

namespace app::scenario {
namespace {

constexpr const char* kExpect = "expect";

struct Registry {
  std::map<std::string, ScenarioCommand> commands;
  std::map<std::string, ScenarioCommand> checks;
};

Registry& Table() {
  static Registry registry;
  return registry;
}

void Add(std::map<std::string, ScenarioCommand>& table, std::string word, ScenarioCommand command) {
  if (word.empty() || word == kExpect)
    throw std::logic_error("a scenario command cannot be named \"" + word + "\"");
  if (!table.emplace(word, std::move(command)).second)
    throw std::logic_error("scenario command \"" + word + "\" is registered twice");
}

std::string Names(const std::map<std::string, ScenarioCommand>& table) {
  std::string names;
  for (const auto& [name, command] : table) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

void RegisterScenarioCommand(std::string firstWord, std::string usage, CommandHandler handler) {
  Add(Table().commands, std::move(firstWord), {std::move(usage), 1, std::move(handler)});
}

void RegisterScenarioCheck(std::string secondWord, std::string usage, CommandHandler handler) {
  Add(Table().checks, std::move(secondWord), {std::move(usage), 2, std::move(handler)});
}

const ScenarioCommand& FindScenarioCommand(const std::vector<std::string>& words) {
  const Registry& registry = Table();
  if (words.at(0) == kExpect) {
    if (words.size() < 2) throw ScriptError("expect what? checks: " + Names(registry.checks));
    const auto check = registry.checks.find(words[1]);
    if (check == registry.checks.end())
      throw ScriptError("unknown check " + Quote(words[1]) + "; checks: " + Names(registry.checks));
    return check->second;
  }
  const auto command = registry.commands.find(words[0]);
  if (command == registry.commands.end())
    throw ScriptError("unknown command " + Quote(words[0]) +
                      "; commands: " + Names(registry.commands) + ", expect");
  return command->second;
}

}  // namespace app::scenario
