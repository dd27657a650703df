#pragma once
// A frame's input as scenario lines. The game reads, in each frame, only what
// engine::Input holds once the window has fed it: where each pointer is, what is held,
// what was pressed and released since the last frame, the scroll and the gamepad's axes.
// These lines bring a replay's input from where the last frame left it to exactly that
// state, so any input path (mouse, touch, keys, gamepad, a window losing focus) is written
// down the same way.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace app::record {

// A press and a release of one button, key or finger, in the order a replay does them.
enum class Edge { Down, Up };

// The edges that take a button that was held (or not) to the frame's flags and hold:
// for example down, up, down for one tapped twice since the last frame.
std::vector<Edge> EdgesFor(bool wasHeld, bool pressed, bool released, bool held);

// "screen WxH" for a screen of whole pixels.
std::string ScreenLine(engine::Vec2 screen);

class InputLines {
 public:
  // Starts from what engine::Input holds now, which a replay starts from too.
  InputLines();

  // The lines for what engine::Input holds now; what they leave held is where the next
  // frame's lines start.
  std::vector<std::string> Take();

 private:
  struct Pointer {
    engine::Vec2 position;
    bool held = false;
  };

  void TakeScreen(std::vector<std::string>& lines);
  void TakeAxes(std::vector<std::string>& lines);
  void TakeKeys(std::vector<std::string>& lines);
  void TakeMouse(std::vector<std::string>& lines);
  void TakeTouch(int id, std::vector<std::string>& lines);
  // A position as the fractions of the screen that `pointer` and `touch` read.
  std::string At(engine::Vec2 position) const;

  engine::Vec2 screen_;
  std::array<Pointer, engine::Input::kPointerCount> pointers_;
  std::set<std::string> keysHeld_;
  std::map<std::string, float, std::less<>> axes_;
};

}  // namespace app::record
