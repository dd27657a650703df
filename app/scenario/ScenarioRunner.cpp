/*
 * Runs a script line by line and turns whatever goes wrong into messages and an exit status. Every
 * action that touches the engine goes through Attempt, which maps exceptions to flags and then
 * prints the errors that the log sink gathered meanwhile. Run reads those flags at the end to
 * choose the status. The flags and counters are not reset, so they add up over the runner's
 * lifetime.
 */
#include "app/scenario/ScenarioRunner.h"

#include <cstring>

#include "app/StopSignals.h"

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace app::scenario {

ScenarioRunner::ScenarioRunner(ScenarioContext& context, std::ostream& err)
    : context_(context), err_(err) {}

int ScenarioRunner::Run(const std::vector<ScriptLine>& lines, const std::string& firstScene) {
  // Errors are caught as they are logged, since the log keeps only its latest lines; those
  // logged before the run (while the session was set up) are reported with its first step.
  for (const engine::LogLine& line : engine::Log::Lines())
    if (line.level == engine::LogLevel::Error) unreportedErrors_.push_back(line.text);
  const int sink = engine::Log::AddSink([this](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Error) unreportedErrors_.push_back(line.text);
  });
  // With no first scene the left side is true and nothing is loaded; a failed load leaves this
  // false, so no line runs.
  bool going = firstScene.empty() || Attempt("while loading the first scene " + Quote(firstScene),
                                             [&] { engine::SceneManager::LoadNow(firstScene); });
  for (const ScriptLine& line : lines) {
    if (!going) break;
    context_.SetLine(line.number);
    going = Attempt("", [&] {
      // The lookup is inside the action, so a ScriptError it throws is reported with this line's
      // number too.
      const ScenarioCommand& command = FindScenarioCommand(line.words);
      command.handler(Arguments(line.words, command.words, command.usage), context_);
    });
  }
  context_.SetLine(0);
  // Closing also follows a script error or a stop signal, but not a broken frame loop, since
  // unloading would call into an engine left part-way through a frame.
  if (!broke_) Attempt("while closing the scene", [] { engine::SceneManager::Unload(); });
  // The sink captures this runner, so it must not stay registered after the run; it goes only now
  // so that errors from closing are still counted.
  engine::Log::RemoveSink(sink);

  // The order sets the precedence: a run with failed checks that is then stopped by signal 15
  // returns the stopped status, not 1.
  if (stopSignal_) return StoppedStatus(stopSignal_);
  if (scriptError_) return 2;
  const int failed = context_.ChecksFailed();
  if (failed == 0 && engineErrors_ == 0 && !broke_) return 0;
  err_ << context_.ScriptName() << ": failed: " << failed << " of " << context_.ChecksRun()
       << " checks failed, " << engineErrors_ << " engine errors\n";
  return 1;
}

bool ScenarioRunner::Attempt(const std::string& during, const std::function<void()>& action) {
  bool going = true;
  try {
    action();
  } catch (const RunStopped& stop) {
    err_ << Where() << ": stopped by " << strsignal(stop.signal) << '\n';
    stopSignal_ = stop.signal;
    going = false;
  } catch (const ScriptError& error) {
    // ScriptError derives from std::runtime_error, so its handler must stand before the
    // std::exception one, which would otherwise treat it as a broken frame loop.
    err_ << Where() << ": " << error.what() << '\n';
    scriptError_ = true;
    going = false;
  } catch (const std::exception& error) {
    err_ << Where() << ": error: " << error.what() << (during.empty() ? "" : " " + during)
         << "; the frame loop broke off, so the run stops here\n";
    broke_ = true;
    going = false;
  }
  // Reached after a caught exception as well, so errors logged before the throw are printed while
  // the line number still fits.
  ReportEngineErrors(during);
  return going;
}

void ScenarioRunner::ReportEngineErrors(const std::string& during) {
  for (const std::string& text : unreportedErrors_) {
    ++engineErrors_;
    err_ << Where() << ": error: " << text << (during.empty() ? "" : " " + during) << '\n';
  }
  // Emptied so that the next step does not report and count the same errors again.
  unreportedErrors_.clear();
}

std::string ScenarioRunner::Where() const {
  if (context_.Line() == 0) return context_.ScriptName();
  return context_.ScriptName() + ":" + std::to_string(context_.Line());
}

}  // namespace app::scenario
