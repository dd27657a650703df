// Input goes through engine::Input, the way the window feeds it, so the pointer cast
// decides what a click reaches, as it does for a person.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/Input.h"
#include "engine/ui/PointerCast.h"
#include "engine/ui/Slider.h"

namespace app::scenario {
namespace {

using engine::Input;
using engine::Rect;
using engine::Vec2;

Rect ScreenRect(const engine::SceneObject& object) {
  const auto rect = engine::ScreenRectOf(object);
  if (!rect) throw ScriptError(Quote(object.Path()) + " has no rectangle on a canvas");
  return *rect;
}

void RequirePointerUp() {
  if (Input::PointerHeld())
    throw ScriptError("the pointer is still down; end that press with `pointer up X Y` first");
}

// Presses at the first point, moves through the others one frame each, releases.
void DragThrough(const std::vector<Vec2>& points, ScenarioContext& context) {
  RequirePointerUp();
  Input::MovePointer(points.front());
  Input::PressPointer();
  context.RunFrames(1);
  for (std::size_t i = 1; i < points.size(); ++i) {
    Input::MovePointer(points[i]);
    context.RunFrames(1);
  }
  Input::ReleasePointer();
  context.RunFrames(1);
}

void Click(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  DragThrough({ScreenRect(context.ResolveShown(args.Text(0))).Center()}, context);
}

// Takes the handle where the value is now and drags it to where VALUE lies.
void Slide(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  engine::SceneObject& object = context.ResolveShown(args.Text(0));
  const float value = args.Float(1);
  const auto* slider = object.GetComponent<engine::Slider>();
  if (!slider) throw ScriptError(Quote(object.Path()) + " has no slider");
  const Rect area = ScreenRect(object);
  const float range = slider->MaxValue() - slider->MinValue();
  const float target = range == 0 ? 0 : (value - slider->MinValue()) / range;
  const float y = area.y + area.height / 2;
  // The right edge itself lies outside the rectangle, so the press stays just inside it.
  const float right = std::nextafter(area.x + area.width, area.x);
  const float pressX = std::min(area.x + slider->NormalizedValue() * area.width, right);
  DragThrough({{pressX, y}, {area.x + target * area.width, y}}, context);
}

void Drag(const Arguments& args, ScenarioContext& context) {
  if (args.Size() < 3 || args.Size() % 2 == 0)
    args.Fail("give a PATH and one or more pairs of fractions");
  const Rect area = ScreenRect(context.ResolveShown(args.Text(0)));
  std::vector<Vec2> points;
  for (std::size_t i = 1; i < args.Size(); i += 2)
    points.push_back({area.x + static_cast<float>(args.Number(i)) * area.width,
                      area.y + static_cast<float>(args.Number(i + 1)) * area.height});
  DragThrough(points, context);
}

// Multiplied in double: a recorded fraction gives back the very pixel position it was
// taken from.
Vec2 OnScreen(const Arguments& args, std::size_t x, ScenarioContext& context) {
  return {static_cast<float>(args.Number(x) * context.Screen().x),
          static_cast<float>(args.Number(x + 1) * context.Screen().y)};
}

void Pointer(const Arguments& args, ScenarioContext& context) {
  args.Expect(3);
  const std::string& action = args.Text(0);
  const Vec2 position = OnScreen(args, 1, context);
  if (action != "down" && action != "move" && action != "up")
    args.Fail(Quote(action) + " is not down, move or up");
  Input::MovePointer(position);
  if (action == "down") Input::PressPointer();
  if (action == "up") Input::ReleasePointer();
}

// A finger: `touch down|move ID X Y` or `touch up ID`, each its own pointer beside the mouse.
void Touch(const Arguments& args, ScenarioContext& context) {
  args.Expect(2, 4);
  const std::string& action = args.Text(0);
  const std::int32_t id = args.Int(1);
  if (id < 1 || id > Input::kMaxTouches)
    args.Fail("touch " + std::to_string(id) + " is not 1.." + std::to_string(Input::kMaxTouches));
  if (action == "up") {
    args.Expect(2);
    Input::TouchUp(id);
  } else if (action == "down" || action == "move") {
    args.Expect(4);
    const Vec2 position = OnScreen(args, 2, context);
    if (action == "down")
      Input::TouchDown(id, position);
    else
      Input::TouchMove(id, position);
  } else {
    args.Fail(Quote(action) + " is not down, move or up");
  }
}

void Key(const Arguments& args, ScenarioContext& /*context*/) {
  args.Expect(2);
  const std::string& action = args.Text(0);
  if (action == "down") {
    Input::PressKey(args.Text(1));
  } else if (action == "up") {
    Input::ReleaseKey(args.Text(1));
  } else {
    args.Fail(Quote(action) + " is not down or up");
  }
}

}  // namespace

void RegisterInputCommands() {
  RegisterScenarioCommand("click", "click PATH", Click);
  RegisterScenarioCommand("slide", "slide PATH VALUE", Slide);
  RegisterScenarioCommand("drag", "drag PATH FX FY [FX FY ...]", Drag);
  RegisterScenarioCommand("pointer", "pointer down X Y | pointer move X Y | pointer up X Y",
                          Pointer);
  RegisterScenarioCommand("touch", "touch down ID X Y | touch move ID X Y | touch up ID", Touch);
  RegisterScenarioCommand("scroll", "scroll DY", [](const Arguments& args, ScenarioContext&) {
    args.Expect(1);
    Input::Scroll(static_cast<float>(args.Number(0)));
  });
  RegisterScenarioCommand("key", "key down NAME | key up NAME", Key);
}

}  // namespace app::scenario
