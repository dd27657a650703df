/*
 * Carries out what commands ask of a run: stepping frames, finding objects in the active scene and
 * counting checks. Both frame calls end in RunFrame, so scripted and recorded frames share the
 * same wait and stop handling. Object lookups go through ActiveScene, so they fail with its
 * message when nothing is loaded.
 */
#include "app/scenario/ScenarioContext.h"

#include "app/StopSignals.h"
#include "app/scenario/PathResolver.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace app::scenario {

ScenarioContext::ScenarioContext(std::string scriptName, float step, engine::Vec2 screen,
                                 std::ostream& out, std::ostream& err)
    : scriptName_(std::move(scriptName)), step_(step), screen_(screen), out_(out), err_(err) {}

void ScenarioContext::SetScreen(engine::Vec2 screen) {
  screen_ = screen;
  engine::Input::SetScreenSize(screen);
}

void ScenarioContext::RunFrames(long count) {
  // A count of zero or less runs no frame, and a RunStopped from one frame skips the rest.
  for (long frame = 0; frame < count; ++frame) RunFrame(step_);
}

void ScenarioContext::RunFrame(float step) {
  // Requests sent in the previous frame, or by a command between frames, have all
  // finished (or timed out) before this frame delivers them.
  engine::Http().WaitForInFlight(kWebWait);
  engine::Engine::Step(step);
  // Tested after the step, so the exception never cuts a frame short.
  if (const auto stop = StopSignal()) throw RunStopped{*stop};
}

engine::Scene& ScenarioContext::ActiveScene() const {
  engine::Scene* scene = engine::SceneManager::Active();
  if (!scene) throw ScriptError("no scene is loaded; use `scene load NAME` or --scene NAME");
  return *scene;
}

engine::SceneObject& ScenarioContext::Resolve(std::string_view path) const {
  return ResolvePath(ActiveScene(), path);
}

engine::SceneObject& ScenarioContext::ResolveShown(std::string_view path) const {
  engine::SceneObject& object = Resolve(path);
  // The message uses the object's own path, which tells more than the text given when a bare name
  // was used.
  if (!object.ActiveInHierarchy())
    throw ScriptError(Quote(object.Path()) + " is not shown (it or a parent is inactive)");
  return object;
}

void ScenarioContext::Check(bool passed, const std::string& expected, const std::string& got) {
  // Counted before the early return, so the total includes passed checks; a failure is recorded
  // and printed but does not throw.
  ++checksRun_;
  if (passed) return;
  ++checksFailed_;
  err_ << scriptName_ << ':' << line_ << ": expected " << expected << " got " << got << '\n';
}

}  // namespace app::scenario
