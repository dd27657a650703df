#pragma once
// Runs a scenario script in this process, with the screenshot commands registered, and
// keeps what it printed.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/RunCommand.h"
#include "app/scenario/ScreenshotCommand.h"

namespace test {

struct ScriptRun {
  int status = -1;
  std::string out, err;
};

inline ScriptRun RunScript(const std::filesystem::path& folder, const std::string& text,
                           app::ScreenSize size = {}) {
  const auto script = folder / "script.scn";
  std::ofstream(script) << text;
  app::scenario::RegisterScreenshotCommand();
  app::RunOptions options;
  options.script = script.string();
  options.size = size;
  // A closed local port: the start-up probe fails at once and never leaves the machine.
  options.probeUrl = "http://127.0.0.1:9/";
  std::ostringstream out, err;
  ScriptRun run;
  run.status = app::RunScenario(options, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace test
