// What a recorded window session needs besides the ordinary input: its frames of varying
// length, a window resized, a gamepad's axes, and one check that the scene ended the same.
#include <algorithm>
#include <iterator>

#include "app/ScreenSize.h"
#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/SceneDigest.h"
#include "app/scenario/ScriptText.h"
#include "engine/Input.h"

namespace app::scenario {
namespace {

// The window never steps more than its longest frame; a script may go up to the --step
// bound.
constexpr float kLongestStep = 1;

void Frame(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const float step = args.Float(0);
  if (!(step >= 0 && step <= kLongestStep)) args.Fail("a frame lasts 0 to 1 second");
  context.RunFrame(step);
}

void Screen(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const auto size = ParseScreenSize(args.Text(0));
  if (!size) args.Fail(Quote(args.Text(0)) + " is not WxH, each side 1 to 16384 pixels");
  context.SetScreen({static_cast<float>(size->width), static_cast<float>(size->height)});
}

std::string AxisNames() {
  std::string names;
  for (const char* name : engine::Input::kPadAxes)
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

void Axis(const Arguments& args, ScenarioContext& /*context*/) {
  args.Expect(2);
  const std::string& name = args.Text(0);
  const auto& known = engine::Input::kPadAxes;
  if (std::find(known.begin(), known.end(), name) == known.end())
    args.Fail(Quote(name) + " is not a gamepad axis: " + AxisNames());
  const float value = args.Float(1);
  if (!(value >= -1 && value <= 1)) args.Fail("an axis reads -1 to 1");
  engine::Input::SetAxis(name, value);
}

void Digest(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const std::string actual = SceneDigest(context.ActiveScene());
  context.Check(actual == args.Text(0), "scene digest " + args.Text(0), actual);
}

}  // namespace

void RegisterReplayCommands() {
  RegisterScenarioCommand("frame", "frame DT", Frame);
  RegisterScenarioCommand("screen", "screen WxH", Screen);
  RegisterScenarioCommand("axis", "axis NAME VALUE", Axis);
  RegisterScenarioCheck("scene-digest", "expect scene-digest HEX", Digest);
}

}  // namespace app::scenario
