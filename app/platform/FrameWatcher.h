#pragma once
// What looks on at each frame of a session from outside the game: `play --record` writes
// the session down (record::SessionRecorder).
namespace app::platform {

class FrameWatcher {
 public:
  virtual ~FrameWatcher() = default;
  // Once the frame's input is in engine::Input, before the game's step of `step` seconds.
  virtual void BeforeFrame(float step) = 0;
  // After the step.
  virtual void AfterFrame() = 0;
};

}  // namespace app::platform
