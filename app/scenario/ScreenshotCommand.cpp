#include "app/scenario/ScreenshotCommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/render/FontFile.h"
#include "app/render/FrameRenderer.h"
#include "app/render/GlContext.h"
#include "app/render/PngFile.h"
#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/SceneManager.h"
#include "engine/ui/PointerCast.h"

namespace app::scenario {
namespace {

constexpr double kDefaultTolerance = 8;
// Two pixels closer than this count as the same colour for the blank check.
constexpr int kBlankTolerance = 8;

// One renderer for the whole run: opening the font and its rendered lines are kept.
render::FrameRenderer& Renderer() {
  static std::unique_ptr<render::FrameRenderer> renderer;
  if (!renderer) {
    try {
      renderer = std::make_unique<render::FrameRenderer>();
    } catch (const render::FontMissing& error) {
      throw ScriptError(std::string("cannot take screenshots: ") + error.what());
    } catch (const render::GlUnavailable& error) {
      throw ScriptError(std::string("cannot take screenshots: ") + error.what());
    }
  }
  return *renderer;
}

// Kept for the run like the renderer: a picture is megabytes, and a new one is zeroed and
// faulted in page by page before the frame overwrites every pixel of it.
render::Surface& Picture(int width, int height) {
  static render::Surface picture(0, 0);
  if (picture.Width() != width || picture.Height() != height)
    picture = render::Surface(width, height);
  return picture;
}

void Screenshot(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const std::filesystem::path file = args.Text(0);
  const engine::Vec2 screen = context.Screen();
  render::Surface& surface = Picture(static_cast<int>(screen.x), static_cast<int>(screen.y));
  Renderer().Render(engine::SceneManager::Active(), surface);
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (const auto failure = render::WritePng(surface, file)) throw ScriptError(*failure);
}

render::Surface Load(const Arguments& args) {
  auto loaded = render::ReadPng(args.Text(0));
  if (auto* why = std::get_if<std::string>(&loaded)) throw ScriptError(*why);
  return std::get<render::Surface>(std::move(loaded));
}

int Channel(const Arguments& args, std::size_t index) {
  const std::int32_t value = args.Int(index);
  if (value < 0 || value > 255) args.Fail(Quote(args.Text(index)) + " is not a channel of 0..255");
  return value;
}

std::string PixelText(int r, int g, int b) {
  return std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}

// Checks the pixel at `at` (picture pixels, origin bottom-left) against the R G B and the
// optional tolerance found from argument `first` on.
void CheckPixel(const Arguments& args, ScenarioContext& context, const render::Surface& picture,
                engine::Vec2 at, std::size_t first, const std::string& what) {
  const int expected[3] = {Channel(args, first), Channel(args, first + 1),
                           Channel(args, first + 2)};
  double tolerance = kDefaultTolerance;
  if (args.Size() > first + 3) {
    tolerance = args.Number(first + 3);
    if (tolerance < 0) args.Fail("a tolerance cannot be negative");
  }
  // Checked before any conversion: a huge or NaN coordinate fits no int. NaN fails every
  // comparison, so it lands outside too.
  const bool inside = at.x >= 0 && at.x < static_cast<float>(picture.Width()) && at.y >= 0 &&
                      at.y < static_cast<float>(picture.Height());
  if (!inside)
    throw ScriptError(what + " lies outside the " + std::to_string(picture.Width()) + "x" +
                      std::to_string(picture.Height()) + " picture");
  const int x = static_cast<int>(std::floor(at.x));
  const int row = picture.Height() - 1 - static_cast<int>(std::floor(at.y));
  const engine::Color colour = picture.Pixel(x, row);
  const int actual[3] = {static_cast<int>(std::lround(colour.r * 255)),
                         static_cast<int>(std::lround(colour.g * 255)),
                         static_cast<int>(std::lround(colour.b * 255))};
  bool passed = true;
  for (int channel = 0; channel < 3; ++channel)
    passed = passed && std::abs(actual[channel] - expected[channel]) <= tolerance;
  context.Check(passed,
                what + " " + PixelText(expected[0], expected[1], expected[2]) + " (within " +
                    NumberText(tolerance) + ")",
                PixelText(actual[0], actual[1], actual[2]));
}

void Pixel(const Arguments& args, ScenarioContext& context) {
  args.Expect(6, 7);
  const render::Surface picture = Load(args);
  const engine::Vec2 at{args.Number(1), args.Number(2)};
  CheckPixel(args, context, picture, at, 3,
             "pixel " + NumberText(at.x) + " " + NumberText(at.y) + " of " + Quote(args.Text(0)));
}

void PixelIn(const Arguments& args, ScenarioContext& context) {
  args.Expect(7, 8);
  const render::Surface picture = Load(args);
  const engine::SceneObject& object = context.ResolveShown(args.Text(1));
  const auto rect = engine::ScreenRectOf(object);
  if (!rect) throw ScriptError(Quote(object.Path()) + " has no rectangle on a canvas");
  // The layout as the picture was taken: the run's screen scaled to the picture's size.
  const engine::Vec2 scale{picture.Width() / context.Screen().x,
                           picture.Height() / context.Screen().y};
  const engine::Vec2 at{(rect->x + static_cast<float>(args.Number(2)) * rect->width) * scale.x,
                        (rect->y + static_cast<float>(args.Number(3)) * rect->height) * scale.y};
  CheckPixel(args, context, picture, at, 4,
             "pixel at " + NumberText(args.Number(2)) + " " + NumberText(args.Number(3)) + " of " +
                 Quote(object.Path()) + " in " + Quote(args.Text(0)));
}

bool IsOneColour(const render::Surface& picture) {
  const auto& bytes = picture.Bytes();
  for (std::size_t at = 4; at < bytes.size(); ++at)
    if (std::abs(bytes[at] - bytes[at % 4]) > kBlankTolerance) return false;
  return true;
}

void NotBlank(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  context.Check(!IsOneColour(Load(args)), Quote(args.Text(0)) + " to show more than one colour",
                "one flat colour");
}

}  // namespace

void RegisterScreenshotCommand() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  RegisterScenarioCommand("screenshot", "screenshot FILE", Screenshot);
  RegisterScenarioCheck("screenshot-not-blank", "expect screenshot-not-blank FILE", NotBlank);
  RegisterScenarioCheck("pixel", "expect pixel FILE X Y R G B [TOLERANCE]", Pixel);
  RegisterScenarioCheck("pixel-in", "expect pixel-in FILE PATH FX FY R G B [TOLERANCE]", PixelIn);
}

}  // namespace app::scenario
