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
  logLinesSeen_ = 0;
  bool going = firstScene.empty() || Attempt("while loading the first scene " + Quote(firstScene),
                                             [&] { engine::SceneManager::LoadNow(firstScene); });
  for (const ScriptLine& line : lines) {
    if (!going) break;
    context_.SetLine(line.number);
    going = Attempt("", [&] {
      const ScenarioCommand& command = FindScenarioCommand(line.words);
      command.handler(Arguments(line.words, command.words, command.usage), context_);
    });
  }
  context_.SetLine(0);
  if (!broke_) Attempt("while closing the scene", [] { engine::SceneManager::Unload(); });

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
    err_ << Where() << ": " << error.what() << '\n';
    scriptError_ = true;
    going = false;
  } catch (const std::exception& error) {
    err_ << Where() << ": error: " << error.what() << (during.empty() ? "" : " " + during)
         << "; the frame loop broke off, so the run stops here\n";
    broke_ = true;
    going = false;
  }
  ReportEngineErrors(during);
  return going;
}

void ScenarioRunner::ReportEngineErrors(const std::string& during) {
  const auto& lines = engine::Log::Lines();
  if (logLinesSeen_ > lines.size()) logLinesSeen_ = 0;  // someone cleared the log
  for (; logLinesSeen_ < lines.size(); ++logLinesSeen_) {
    const engine::LogLine& line = lines[logLinesSeen_];
    if (line.level != engine::LogLevel::Error) continue;
    ++engineErrors_;
    err_ << Where() << ": error: " << line.text << (during.empty() ? "" : " " + during) << '\n';
  }
}

std::string ScenarioRunner::Where() const {
  if (context_.Line() == 0) return context_.ScriptName();
  return context_.ScriptName() + ":" + std::to_string(context_.Line());
}

}  // namespace app::scenario
