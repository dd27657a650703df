#pragma once
// The table of scenario commands. A command is found by its first word; `expect` checks
// are found by their second word. Every command, the built-in ones too, comes in through
// this table.
//
// To add commands from another module:
//   1. write app/scenario/<Module>Commands.cpp with a function that registers them, each
//      with its usage, its forms apart with " | " (the usage is shown when the arguments
//      do not fit and listed by `parking-game run --list-commands`):
//        void RegisterLevelCommands() {
//          RegisterScenarioCommand("level", "level target", [](const Arguments& args,
//                                  ScenarioContext& context) { ... });
//          RegisterScenarioCheck("banner", "expect banner shown|hidden", ...);
//        }
//   2. declare it in Commands.h and call it from RegisterScenarioCommands() in Commands.cpp.
//   3. describe every form of its usage, word for word, in docs/scenario-language.md: a
//      test fails while one is missing there.
// A handler reads its words through Arguments, finds objects with context.Resolve, runs
// frames with context.RunFrames, reports a check with context.Check, and throws
// ScriptError (or calls Arguments::Fail) for a fault of the script.
#include <functional>
#include <string>
#include <vector>

#include "app/scenario/Arguments.h"
#include "app/scenario/ScenarioContext.h"

namespace app::scenario {

using CommandHandler = std::function<void(const Arguments& args, ScenarioContext& context)>;

struct ScenarioCommand {
  std::string usage;  // e.g. "click PATH"; several forms apart with " | "
  std::size_t words;  // the command's own words: 1, or 2 for a check
  CommandHandler handler;
};

// Each word may be registered once; a second registration is a programmer's mistake and
// throws std::logic_error.
void RegisterScenarioCommand(std::string firstWord, std::string usage, CommandHandler handler);
void RegisterScenarioCheck(std::string secondWord, std::string usage, CommandHandler handler);

// The command a line's words ask for; throws ScriptError naming the known ones when
// there is none.
const ScenarioCommand& FindScenarioCommand(const std::vector<std::string>& words);

// Every registered command, then every check, each group in the order of its word.
std::vector<const ScenarioCommand*> RegisteredScenarioCommands();

// The forms a usage lists: "clock set TIME | clock add SECONDS" gives both.
std::vector<std::string> UsageForms(const std::string& usage);

}  // namespace app::scenario
