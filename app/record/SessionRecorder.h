#pragma once
// `play --record FILE`: the window session written down as it goes, as a scenario script
// that `parking-game run FILE` replays. It begins with what the session started from (the
// device's clock and culture, the screen, the driving controls, every saved value, the
// first scene); then, frame by frame, the input the game read (InputLines), an
// advertisement the player ended, and `frame DT` with the frame's game time; at the end a
// check of every saved value and of the scene. Lines are flushed at least every second,
// so a crash keeps the frames before it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/platform/FrameWatcher.h"
#include "app/record/InputLines.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"

namespace app::record {

struct RecordingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SessionStart {
  std::vector<engine::PrefEntry> saved;
  std::optional<std::string> controls;  // the --controls scheme's name, if one was given
  std::string firstScene;
};

class SessionRecorder final : public platform::FrameWatcher {
 public:
  // Creates (or empties) `file`; throws RecordingError naming it when it cannot be written.
  explicit SessionRecorder(std::filesystem::path file);

  // Before the first scene loads. The device clock from here on runs with game time from
  // the current second, as it does in the replay.
  void Begin(const SessionStart& start);
  // Before each frame, once the window has fed its input.
  void BeforeFrame(float step) override;
  // After each frame.
  void AfterFrame() override;
  // After the last frame, before the scene is torn down: `saved` is every saved value now.
  void End(const std::vector<engine::PrefEntry>& saved, const engine::Scene* scene);

  // Why the script could not be written, once writing failed; it is not written further.
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  void Write(const std::string& line);
  // `pref set` lines, or `expect pref` checks.
  void WriteSaved(const std::vector<engine::PrefEntry>& saved, bool asChecks);
  void Flush();

  std::filesystem::path file_;
  std::ofstream out_;
  std::optional<std::string> failure_;
  std::chrono::steady_clock::time_point lastFlush_ = std::chrono::steady_clock::now();
  std::optional<InputLines> input_;
  std::vector<std::string> keysAtStart_;
  // The advertisement on screen after the last frame, and whether its time was up then.
  bool adOnScreen_ = false;
  bool adWatched_ = false;
};

}  // namespace app::record
