/*
 * Script commands that write to the outside: a line of text to the context's output, or the active
 * scene as indented JSON to that output or to a file. Both handlers check their argument count
 * first and report faults by throwing, which leaves the stopping to the caller.
 */
#include <fstream>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/SceneDump.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"

namespace app::scenario {
namespace {

void Print(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  context.Out() << args.Text(0) << '\n';
}

void Dump(const Arguments& args, ScenarioContext& context) {
  args.Expect(0, 1);
  // A text that is not valid UTF-8 is written with replacement characters, not dropped.
  const std::string text = DumpScene(context.ActiveScene())
                               .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (args.Size() == 0) {
    context.Out() << text << '\n';
    return;
  }
  std::ofstream file(args.Text(0), std::ios::binary | std::ios::trunc);
  file << text << '\n';
  // Closing flushes the buffer, so a write that fails only at that point, as on a full disk, still
  // sets the stream state tested next.
  file.close();
  if (!file) throw ScriptError("cannot write the dump to " + Quote(args.Text(0)));
}

}  // namespace

void RegisterOutputCommands() {
  RegisterScenarioCommand("print", "print \"TEXT\"", Print);
  RegisterScenarioCommand("dump", "dump [FILE]", Dump);
}

}  // namespace app::scenario
