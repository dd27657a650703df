#pragma once
// The frame loop. One call to Step runs one frame of the active scene; the window calls
// it with the real frame time, the scenario runner with a fixed step.
namespace engine {

class Engine {
 public:
  static void Step(float delta);
  static bool InFrame() { return inFrame_; }
  // Unloads the scene and clears time, input and routines, so each test (and the
  // program at start) begins with a fresh engine. Registered scenes and assets stay.
  static void Reset();

 private:
  static inline bool inFrame_ = false;
};

}  // namespace engine
