#pragma once
// What a scenario command may use: the running frames, the loaded scene and its objects
// by PATH, and the reporting of checks. The runner owns it and moves it from line to line.
#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "engine/Transform.h"

namespace app::scenario {

// Thrown by RunFrames once a stop signal (StopSignals.h) has come: the frame in progress
// has ended and the run ends there.
struct RunStopped {
  int signal;
};

class ScenarioContext {
 public:
  // A web request still running after a frame holds the next frame back this long at
  // most, then fails as timed out, so a run does not depend on the network's speed.
  static constexpr std::chrono::seconds kWebWait{10};

  ScenarioContext(std::string scriptName, float step, engine::Vec2 screen, std::ostream& out,
                  std::ostream& err);

  const std::string& ScriptName() const { return scriptName_; }
  int Line() const { return line_; }
  void SetLine(int line) { line_ = line; }
  float Step() const { return step_; }
  // The virtual screen in pixels; pointer positions are on it, origin bottom-left.
  engine::Vec2 Screen() const { return screen_; }
  // A window resized: the virtual screen and the engine's input take the new size.
  void SetScreen(engine::Vec2 screen);
  // Standard output, for print and dump.
  std::ostream& Out() { return out_; }

  // Runs frames of one fixed step each. Before each frame it waits (bounded by kWebWait)
  // for the web requests in flight, so a request always completes in the first frame
  // after the one that sent it, on every run. Throws RunStopped after the frame in which
  // a stop signal came.
  void RunFrames(long count);
  // One frame of `step` seconds, waiting for web requests the same way: a recorded
  // session's frame.
  void RunFrame(float step);

  // The loaded scene; a ScriptError when none is.
  engine::Scene& ActiveScene() const;
  // The object the PATH names (see PathResolver.h); a ScriptError otherwise.
  engine::SceneObject& Resolve(std::string_view path) const;
  // As Resolve, and a ScriptError when the object is not active in hierarchy.
  engine::SceneObject& ResolveShown(std::string_view path) const;

  // Counts a check; a failed one prints "SCRIPT:LINE: expected EXPECTED got GOT" and makes
  // the run exit with status 1 once every line has run.
  void Check(bool passed, const std::string& expected, const std::string& got);
  int ChecksRun() const { return checksRun_; }
  int ChecksFailed() const { return checksFailed_; }

 private:
  std::string scriptName_;
  int line_ = 0;
  float step_;
  engine::Vec2 screen_;
  std::ostream& out_;
  std::ostream& err_;
  int checksRun_ = 0;
  int checksFailed_ = 0;
};

}  // namespace app::scenario
