#include "app/record/InputLines.h"

#include "app/scenario/ScriptText.h"

namespace app::record {
namespace {

using engine::Input;
using scenario::FloatText;
using scenario::NumberText;

}  // namespace

std::vector<Edge> EdgesFor(bool wasHeld, bool pressed, bool released, bool held) {
  // A press can only follow a release, so a release flagged on a held button came first.
  std::vector<Edge> edges;
  bool down = wasHeld;
  bool releaseDone = false;
  if (released && down) {
    edges.push_back(Edge::Up);
    down = false;
    releaseDone = true;
  }
  if (pressed) {
    edges.push_back(Edge::Down);
    down = true;
  }
  if (released && !releaseDone) {
    edges.push_back(Edge::Up);
    down = false;
  }
  // Pressed again after that release, or released again after that press.
  if (held != down) edges.push_back(held ? Edge::Down : Edge::Up);
  return edges;
}

std::string ScreenLine(engine::Vec2 screen) {
  return "screen " + std::to_string(static_cast<int>(screen.x)) + "x" +
         std::to_string(static_cast<int>(screen.y));
}

InputLines::InputLines()
    : screen_(Input::ScreenSize()), keysHeld_(Input::KeysHeld()), axes_(Input::Axes()) {
  for (int id = 0; id < Input::kPointerCount; ++id)
    pointers_[id] = {Input::PointerPosition(id), Input::PointerHeld(id)};
}

std::vector<std::string> InputLines::Take() {
  std::vector<std::string> lines;
  TakeScreen(lines);
  TakeAxes(lines);
  TakeKeys(lines);
  TakeMouse(lines);
  for (int id = 1; id <= Input::kMaxTouches; ++id) TakeTouch(id, lines);
  if (Input::ScrollDelta() != 0) lines.push_back("scroll " + FloatText(Input::ScrollDelta()));
  return lines;
}

void InputLines::TakeScreen(std::vector<std::string>& lines) {
  const engine::Vec2 screen = Input::ScreenSize();
  if (screen == screen_) return;
  screen_ = screen;
  lines.push_back(ScreenLine(screen));
}

void InputLines::TakeAxes(std::vector<std::string>& lines) {
  for (const auto& [name, value] : Input::Axes()) {
    const auto known = axes_.find(name);
    if ((known == axes_.end() ? 0.0f : known->second) == value) continue;
    axes_[name] = value;
    lines.push_back("axis " + name + " " + FloatText(value));
  }
}

void InputLines::TakeKeys(std::vector<std::string>& lines) {
  std::set<std::string> names = keysHeld_;
  for (const auto* keys :
       {&Input::KeysHeld(), &Input::KeysPressedThisFrame(), &Input::KeysReleasedThisFrame()})
    names.insert(keys->begin(), keys->end());
  for (const std::string& name : names) {
    // The window names keys with letters and words only; a name no line can hold is left out.
    const auto word = scenario::ScriptWord(name);
    if (!word) continue;
    for (const Edge edge : EdgesFor(keysHeld_.contains(name), Input::KeyPressedThisFrame(name),
                                    Input::KeyReleasedThisFrame(name), Input::KeyHeld(name)))
      lines.push_back((edge == Edge::Down ? "key down " : "key up ") + *word);
  }
  keysHeld_ = Input::KeysHeld();
}

void InputLines::TakeMouse(std::vector<std::string>& lines) {
  Pointer& mouse = pointers_[Input::kMouse];
  const engine::Vec2 position = Input::PointerPosition();
  const auto edges = EdgesFor(mouse.held, Input::PointerPressedThisFrame(),
                              Input::PointerReleasedThisFrame(), Input::PointerHeld());
  // Each edge moves the pointer too; the game sees only where it ends.
  if (edges.empty() && position != mouse.position) lines.push_back("pointer move " + At(position));
  for (const Edge edge : edges)
    lines.push_back((edge == Edge::Down ? "pointer down " : "pointer up ") + At(position));
  mouse = {position, Input::PointerHeld()};
}

void InputLines::TakeTouch(int id, std::vector<std::string>& lines) {
  Pointer& finger = pointers_[id];
  const engine::Vec2 position = Input::PointerPosition(id);
  const auto edges = EdgesFor(finger.held, Input::PointerPressedThisFrame(id),
                              Input::PointerReleasedThisFrame(id), Input::PointerHeld(id));
  const std::string touch = "touch ", ids = std::to_string(id);
  // A lift has no position of its own, so the finger moves there first.
  if (position != finger.position && (edges.empty() || edges.front() == Edge::Up))
    lines.push_back(touch + "move " + ids + " " + At(position));
  for (const Edge edge : edges)
    lines.push_back(edge == Edge::Down ? touch + "down " + ids + " " + At(position)
                                       : touch + "up " + ids);
  finger = {position, Input::PointerHeld(id)};
}

std::string InputLines::At(engine::Vec2 position) const {
  // In double, and in full: the replay multiplies back in double and gets the same float.
  return NumberText(static_cast<double>(position.x) / screen_.x) + " " +
         NumberText(static_cast<double>(position.y) / screen_.y);
}

}  // namespace app::record
