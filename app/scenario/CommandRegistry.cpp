/*
 * Keeps scenario commands and `expect` checks in two maps ordered by word, held in one shared
 * table that the registering functions fill and the lookup and listing functions read. A line that
 * begins with `expect` is looked up among the checks by its second word, other lines among the
 * commands by their first. Registration has to come before lookup, because a word not yet in its
 * map ends in a ScriptError.
 */
#include "app/scenario/CommandRegistry.h"

#include <map>
#include <stdexcept>
#include <string_view>

#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"

namespace app::scenario {
namespace {

constexpr const char* kExpect = "expect";

struct Registry {
  std::map<std::string, ScenarioCommand> commands;
  std::map<std::string, ScenarioCommand> checks;
};

// Built on first use, so registering does not depend on the order in which globals are
// initialised.
Registry& Table() {
  static Registry registry;
  return registry;
}

void Add(std::map<std::string, ScenarioCommand>& table, std::string word, ScenarioCommand command) {
  // `expect` is refused because lookup branches on it before searching the commands, so an entry
  // of that name could never be reached.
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
  // An empty line must be dropped before this call: at(0) throws std::out_of_range, not
  // ScriptError.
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
  // The reference stays good while more commands are registered, since map nodes do not move and
  // nothing here erases one.
  return command->second;
}

std::vector<const ScenarioCommand*> RegisteredScenarioCommands() {
  std::vector<const ScenarioCommand*> all;
  for (const auto* table : {&Table().commands, &Table().checks})
    for (const auto& [name, command] : *table) all.push_back(&command);
  return all;
}

std::vector<std::string> UsageForms(const std::string& usage) {
  // The spaces belong to the separator, so `shown|hidden` stays one form while "a | b" splits into
  // "a" and "b".
  constexpr std::string_view kApart = " | ";
  std::vector<std::string> forms;
  std::size_t start = 0;
  for (std::size_t end; (end = usage.find(kApart, start)) != std::string::npos;
       start = end + kApart.size())
    forms.push_back(usage.substr(start, end - start));
  forms.push_back(usage.substr(start));
  return forms;
}

}  // namespace app::scenario
