// Checks of one object's state, named by PATH.
#include <cmath>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "app/scenario/Tolerance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace app::scenario {
namespace {

// Used by `expect value` when the line gives no tolerance of its own.
constexpr double kValueTolerance = 0.0001;

// Serves both `shown` and `hidden`, with the wanted state as a flag. Only the active state counts,
// so an object that is transparent or off the screen still passes as shown.
void Shown(const Arguments& args, ScenarioContext& context, bool shown) {
  args.Expect(1);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const auto state = [](bool active) { return active ? "shown" : "hidden"; };
  // The check receives the verdict, the wanted state and the actual state, so a failure can tell
  // both. The other checks here follow the same pattern.
  context.Check(object.ActiveInHierarchy() == shown, Quote(object.Path()) + " " + state(shown),
                state(object.ActiveInHierarchy()));
}

void Text(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const auto* label = object.GetComponent<engine::Label>();
  // An object of the wrong kind is a fault of the script and throws, rather than counting as a
  // failed check.
  if (!label) throw ScriptError(Quote(object.Path()) + " has no label");
  // The match is exact: case, spaces and line breaks all count.
  context.Check(label->text == args.Text(1),
                "text of " + Quote(object.Path()) + " " + Quote(args.Text(1)), Quote(label->text));
}

// Compares the graphic's own colour field, not the pixels drawn. Alpha has to be given too, and
// there is no tolerance argument: a sixth word is refused by Expect.
void Colour(const Arguments& args, ScenarioContext& context) {
  args.Expect(5);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const auto* graphic = object.GetComponent<engine::Graphic>();
  if (!graphic) throw ScriptError(Quote(object.Path()) + " has no label or image");
  const engine::Color expected{args.Float(1), args.Float(2), args.Float(3), args.Float(4)};
  const engine::Color& actual = graphic->color;
  context.Check(Near(actual, expected, kColourTolerance),
                "colour of " + Quote(object.Path()) + " " + ColourText(expected),
                ColourText(actual));
}

void Picture(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const auto* image = object.GetComponent<engine::Image>();
  if (!image) throw ScriptError(Quote(object.Path()) + " has no image");
  // Compares the picture's name as stored in the image, not its contents.
  context.Check(image->picture == args.Text(1),
                "picture of " + Quote(object.Path()) + " " + Quote(args.Text(1)),
                Quote(image->picture));
}

// Whether a player can see the centre of PATH's rectangle, for controls paged on and off
// the screen (a click at a point off the screen still reaches them).
void OnScreen(const Arguments& args, ScenarioContext& context, bool onScreen) {
  args.Expect(1);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) throw ScriptError(Quote(object.Path()) + " has no rectangle");
  const engine::Rect screen{0, 0, context.Screen().x, context.Screen().y};
  // Only the centre decides. A control 200 wide with its left edge at x -90 has its centre at 10
  // and can count as on screen; at -110 the centre is at -10 and it is off screen. Whether the
  // object is active is not looked at.
  const bool actual = screen.Contains(rect->ScreenRect().Center());
  const auto state = [](bool on) { return on ? "on screen" : "off screen"; };
  context.Check(actual == onScreen, Quote(object.Path()) + " " + state(onScreen), state(actual));
}

// Reads the component's own flag only. A button that is hidden or covered by something else still
// counts as interactable while its flag is set.
void Interactable(const Arguments& args, ScenarioContext& context, bool interactable) {
  args.Expect(1);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  bool actual = false;
  // The button is asked first, so on an object with both components the slider's flag is ignored.
  if (const auto* button = object.GetComponent<engine::Button>()) {
    actual = button->interactable;
  } else if (const auto* slider = object.GetComponent<engine::Slider>()) {
    actual = slider->interactable;
  } else {
    throw ScriptError(Quote(object.Path()) + " has no button or slider");
  }
  const auto state = [](bool on) { return on ? "interactable" : "not interactable"; };
  context.Check(actual == interactable, Quote(object.Path()) + " " + state(interactable),
                state(actual));
}

// For a slider NUMBER is its value in the slider's own units, not the fraction along its track;
// for an image it is the fill amount.
void Value(const Arguments& args, ScenarioContext& context) {
  args.Expect(2, 3);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const double expected = args.Number(1);
  const double tolerance = ReadTolerance(args, 2, kValueTolerance);
  float actual = 0;
  // The slider goes first, so an object that also carries an image is judged by the slider's value
  // and not by the image's fill.
  if (const auto* slider = object.GetComponent<engine::Slider>()) {
    actual = slider->Value();
  } else if (const auto* image = object.GetComponent<engine::Image>()) {
    actual = image->fillAmount;
  } else {
    throw ScriptError(Quote(object.Path()) + " has no slider or image");
  }
  // The actual value is a float and the expected one a double, so 0.1 would not compare equal to
  // itself without a tolerance. With the default, a fill of 0.25 passes against 0.25005 and fails
  // against 0.2503.
  context.Check(std::abs(actual - expected) <= tolerance,
                "value of " + Quote(object.Path()) + " " + NumberText(expected) + Within(tolerance),
                FloatText(actual));
}

// Compares Position(), where `expect local-position` compares LocalPosition(), so the two can want
// different numbers for an object that has a parent.
void Position(const Arguments& args, ScenarioContext& context) {
  args.Expect(4, 5);
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const engine::Vec3 expected{args.Number(1), args.Number(2), args.Number(3)};
  const double tolerance = ReadTolerance(args, 4, kPositionTolerance);
  const engine::Vec3 actual = object.GetTransform().Position();
  context.Check(
      Near(actual, expected, tolerance),
      "position of " + Quote(object.Path()) + " " + VectorText(expected) + Within(tolerance),
      VectorText(actual));
}

}  // namespace

// Must run only once, since a second run would register the same words again and throw
// std::logic_error. RegisterScenarioCommands sees to that.
void RegisterObjectChecks() {
  // The lambda fixes the wanted state, which lets two opposite words share one handler. The
  // opposite needs a word of its own because a check is found by a single word.
  RegisterScenarioCheck(
      "shown", "expect shown PATH",
      [](const Arguments& args, ScenarioContext& context) { Shown(args, context, true); });
  RegisterScenarioCheck(
      "hidden", "expect hidden PATH",
      [](const Arguments& args, ScenarioContext& context) { Shown(args, context, false); });
  RegisterScenarioCheck("text", "expect text PATH \"TEXT\"", Text);
  RegisterScenarioCheck("colour", "expect colour PATH R G B A", Colour);
  RegisterScenarioCheck(
      "on-screen", "expect on-screen PATH",
      [](const Arguments& args, ScenarioContext& context) { OnScreen(args, context, true); });
  RegisterScenarioCheck(
      "off-screen", "expect off-screen PATH",
      [](const Arguments& args, ScenarioContext& context) { OnScreen(args, context, false); });
  RegisterScenarioCheck("picture", "expect picture PATH \"NAME\"", Picture);
  RegisterScenarioCheck(
      "interactable", "expect interactable PATH",
      [](const Arguments& args, ScenarioContext& context) { Interactable(args, context, true); });
  RegisterScenarioCheck(
      "not-interactable", "expect not-interactable PATH",
      [](const Arguments& args, ScenarioContext& context) { Interactable(args, context, false); });
  // The argument counts in the handlers leave out `expect` and the check's name: this usage has
  // two arguments and an optional third, matching Expect(2, 3) in Value.
  RegisterScenarioCheck("value", "expect value PATH NUMBER [TOLERANCE]", Value);
  RegisterScenarioCheck("position", "expect position PATH X Y Z [TOLERANCE]", Position);
}

}  // namespace app::scenario
