#pragma once
// Plays a scenario script's lines, in order, against the engine. Besides the checks it
// watches the engine log: every error logged (an exception in a hook or a routine, a
// failed assertion) is printed against the line that caused it and fails the run.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenario/ScenarioContext.h"
#include "app/scenario/Tokenizer.h"

namespace app::scenario {

class ScenarioRunner {
 public:
  ScenarioRunner(ScenarioContext& context, std::ostream& err);

  // Loads `firstScene` (none when empty), runs the lines up to the first script error,
  // then tears the scene down. Returns the exit status: 128 + the signal's number when a
  // stop signal ended it, else 2 after a script error, else 1 when a check failed or the
  // engine reported an error, else 0.
  int Run(const std::vector<ScriptLine>& lines, const std::string& firstScene);

  // An exception escaped the frame loop itself, so the engine is left part-way through a
  // frame and no further hook may run.
  bool FrameLoopBroke() const { return broke_; }

 private:
  // Runs `action`, then reports the engine errors it caused. False when the run must stop.
  bool Attempt(const std::string& during, const std::function<void()>& action);
  void ReportEngineErrors(const std::string& during);
  std::string Where() const;

  ScenarioContext& context_;
  std::ostream& err_;
  std::vector<std::string> unreportedErrors_;  // logged since the last report
  int engineErrors_ = 0;
  bool scriptError_ = false;
  bool broke_ = false;
  int stopSignal_ = 0;
};

}  // namespace app::scenario
