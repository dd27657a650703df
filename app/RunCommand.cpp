#include "app/RunCommand.h"

#include <filesystem>
#include <fstream>

#include "app/BoundedFile.h"
#include "app/GameSession.h"
#include "app/StopSignals.h"
#include "app/TempFolder.h"
#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "app/scenario/TestScenes.h"
#include "content/Content.h"
#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/services/BrowserOpener.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"

namespace app {
namespace {

using scenario::Quote;

// The engine state one run changes for its own reporting, given back when it ends: the log
// sinks and the assertion handler.
class RunReporting {
 public:
  RunReporting(std::ostream& err, std::ofstream* logFile) {
    // Errors are printed by the runner against the script line that caused them.
    console_ = engine::Log::AddSink([&err](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::Warning) err << "warning: " << line.text << '\n';
    });
    if (logFile) {
      file_ = engine::Log::AddSink([logFile](const engine::LogLine& line) {
        *logFile << engine::ToString(line.level) << ": " << line.text << std::endl;
      });
    }
    // Code after an assertion may rely on it, so a failed one must not return: it is logged
    // (which fails the run) and thrown, which abandons the hook it happened in.
    previousHandler_ = engine::SetAssertHandler([](const std::string& message) {
      engine::Log::Error("assertion failed: " + message);
      throw std::logic_error("assertion failed: " + message);
    });
  }
  RunReporting(const RunReporting&) = delete;
  RunReporting& operator=(const RunReporting&) = delete;
  ~RunReporting() {
    engine::SetAssertHandler(std::move(previousHandler_));
    engine::Log::RemoveSink(console_);
    if (file_) engine::Log::RemoveSink(file_);
  }

 private:
  int console_ = 0;
  int file_ = 0;
  engine::AssertHandler previousHandler_;
};

// Far beyond any script written by hand or recorded, and small enough to hold in memory.
constexpr std::size_t kLargestScript = 64 * 1024 * 1024;
constexpr const char* kOffline = "offline: a headless run asks no address unless given --probe-url";

// Reads the whole script and checks that every line names a known command, so a fault of
// the script stops the run before any frame.
std::optional<std::vector<scenario::ScriptLine>> ReadScript(const std::string& file,
                                                            std::ostream& err) {
  std::string text;
  try {
    text = ReadBoundedFile(file, kLargestScript);
  } catch (const FileReadError& error) {
    err << file << ": cannot read the script: " << error.what() << '\n';
    return std::nullopt;
  }
  int lineNumber = 0;
  try {
    auto lines = scenario::ReadScript(text);
    for (const auto& line : lines) {
      lineNumber = line.number;
      scenario::FindScenarioCommand(line.words);
    }
    return lines;
  } catch (const scenario::ScriptError& error) {
    err << file << ':' << (error.line ? error.line : lineNumber) << ": " << error.what() << '\n';
    return std::nullopt;
  }
}

std::string SceneNames() {
  std::string names;
  for (const auto& name : engine::SceneManager::RegisteredNames())
    names += (names.empty() ? "" : ", ") + name;
  return names;
}

// The first scene the run shows: --scene, else the game's first scene once it exists.
std::optional<std::string> FirstScene(const RunOptions& options, std::ostream& err) {
  if (!options.scene)
    return engine::SceneManager::IsRegistered(content::kFirstScene) ? content::kFirstScene : "";
  if (engine::SceneManager::IsRegistered(*options.scene)) return *options.scene;
  err << "error: --scene: no scene is named " << Quote(*options.scene)
      << "; scenes: " << SceneNames() << '\n';
  return std::nullopt;
}

// The device as a fresh headless run sees it: the environment's culture, the real clock,
// no button held, a browser that only records what it is asked to open, and no network
// unless the run was given an address to ask.
void ResetDevice(const RunOptions& options) {
  engine::Engine::Reset();
  engine::Log::Clear();
  engine::Input::SetScreenSize({options.size.width, options.size.height});
  engine::Culture::ResetCurrent();
  engine::DeviceClock::Reset();
  engine::BrowserOpener::SetRecordOnly(true);
  engine::BrowserOpener::ClearOpened();
  engine::Http().SetOffline(options.probeUrl ? std::nullopt : std::optional<std::string>(kOffline));
}

int RunInSession(const RunOptions& options, const std::vector<scenario::ScriptLine>& lines,
                 std::ostream& out, std::ostream& err) {
  // Whatever the script's options leave unsaid lands here, never in the player's files.
  const TempFolder folder("parking-game-run-");
  Korvane::GameSettings settings{.probeUrl = options.probeUrl.value_or(""),
                                 .analyticsFile = options.analyticsFile.value_or("")};
  GameSession session(
      options.store ? std::filesystem::path(*options.store) : folder.Path() / "prefs.db",
      std::move(settings));
  scenario::RegisterTestScenes();
  const auto firstScene = FirstScene(options, err);
  if (!firstScene) return 2;

  scenario::ScenarioContext context(options.script, options.step,
                                    {options.size.width, options.size.height}, out, err);
  scenario::ScenarioRunner runner(context, err);
  int status = runner.Run(lines, *firstScene);
  const auto closeFailure =
      runner.FrameLoopBroke() ? session.CloseWithoutTearDown() : session.Close();
  if (closeFailure) {
    err << options.script << ": error: " << *closeFailure << '\n';
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace

int ListScenarioCommands(std::ostream& out) {
  scenario::RegisterScenarioCommands();
  for (const scenario::ScenarioCommand* command : scenario::RegisteredScenarioCommands())
    for (const std::string& form : scenario::UsageForms(command->usage)) out << form << '\n';
  return 0;
}

int RunScenario(const RunOptions& options, std::ostream& out, std::ostream& err) {
  scenario::RegisterScenarioCommands();
  const auto lines = ReadScript(options.script, err);
  if (!lines) return 2;

  std::ofstream logFile;
  if (options.log) {
    logFile.open(*options.log, std::ios::binary | std::ios::trunc);
    if (!logFile) {
      err << "error: --log: cannot write " << Quote(*options.log) << '\n';
      return 2;
    }
  }
  ResetDevice(options);
  CatchStopSignals();
  const RunReporting reporting(err, options.log ? &logFile : nullptr);
  try {
    return RunInSession(options, *lines, out, err);
  } catch (const engine::PreferenceStoreError& error) {
    err << "error: " << error.what() << '\n';
  } catch (const std::filesystem::filesystem_error& error) {
    err << "error: " << error.what() << '\n';
  }
  return 2;
}

}  // namespace app
