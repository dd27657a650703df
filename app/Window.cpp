// `parking-game play`: the game in an SDL2 window (platform::SdlPlatform), drawn with
// OpenGL ES 3.0.
#include "app/Window.h"

#include <cstring>
#include <iostream>
#include <optional>

#include "app/ControlsOption.h"
#include "app/SaveFile.h"
#include "app/StopSignals.h"
#include "app/platform/PlaySession.h"
#include "app/platform/sdl/SdlPlatform.h"
#include "app/record/SessionRecorder.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace app {
namespace {

// Status 2 means there was no window, or the save file or recording could not be used; 1 is any
// other failure.
constexpr int kNoWindow = 2;
constexpr int kSetUpFault = 2;
constexpr int kFailure = 1;

std::optional<std::string> ControlsText(std::optional<int> controlType) {
  if (!controlType) return std::nullopt;
  return std::string(ControlsName(static_cast<Korvane::Game::CustomMobileInputType>(*controlType)));
}

platform::PlaySession::Settings SessionSettings(const PlayOptions& options) {
  Korvane::GameSettings game;
  game.probeUrl = options.probeUrl;
  game.controlType = options.controlType;
  return {.store = ResolveSaveFile(options.store),
          .game = std::move(game),
          .muted = options.mute,
          .showFps = options.showFps};
}

// The checks at the recording's end; a recording that could not be written fails the
// session, which did not give what was asked of it.
int EndRecording(record::SessionRecorder& recorder, platform::PlaySession& session, int status) {
  // Reads the store and the active scene, so it has to run while the session is still open.
  recorder.End(session.Store().Entries(), engine::SceneManager::Active());
  // A stop's status passes through: 143 stays 143 if the recording was written and becomes 1 if
  // not.
  if (!recorder.Failure()) return status;
  std::cerr << "parking-game play: --record: " << *recorder.Failure() << '\n';
  return kFailure;
}

// Frames until the window closes, then the session's end.
int Play(platform::SdlPlatform& window, platform::PlaySession& session,
         record::SessionRecorder* recorder, const PlayOptions& options) {
  int status = 0;
  std::optional<std::string> saveFailure;
  try {
    window.RunFrames([&session] { return session.Frame(); });
    if (options.showFps) std::cerr << "parking-game play: " << session.OverallRate() << '\n';
    // SIGTERM is 15, so it gives 143 here; a failed recording or save further down still replaces
    // that with 1.
    if (const std::optional<int> stop = StopSignal()) {
      std::cerr << "parking-game play: stopped by " << strsignal(*stop) << "; saving the game\n";
      status = StoppedStatus(*stop);
    }
    // The recording ends before Close, as its last checks look at the live session.
    if (recorder) status = EndRecording(*recorder, session, status);
    saveFailure = session.Close();
  } catch (const std::exception& error) {
    // The frame broke off part-way: no hook may run on its state.
    std::cerr << "parking-game play: " << error.what() << '\n';
    // Anything thrown in the block above lands here, so after a broken frame neither EndRecording
    // nor Close is called.
    saveFailure = session.Abandon();
    status = kFailure;
  }
  // Both ways out meet here. An unsaved game outweighs every earlier status, even a signal's 130
  // or 143.
  if (saveFailure) {
    std::cerr << "parking-game play: the game could not be saved: " << *saveFailure << '\n';
    status = kFailure;
  }
  return status;
}

}  // namespace

// Signals are caught before anything is opened, so one that arrives during set-up is remembered
// instead of ending the program half-way.
int RunWindow(const PlayOptions& options) {
  CatchStopSignals();
  // Optional, so that it can be built inside its own try and still outlive the session, which is
  // given a reference to it.
  std::optional<platform::SdlPlatform> window;
  try {
    window.emplace(platform::SdlPlatform::Options{
        .size = options.size, .quitAfter = options.quitAfter, .beforeFrame = options.beforeFrame});
  } catch (const platform::NoWindow& error) {
    std::cerr << "parking-game play: " << error.what() << '\n';
    return kNoWindow;
  }

  // Added only once the window exists, so the early return above has no sink to remove. It stays
  // until the session's block is left, so lines logged while the session is destroyed are still
  // printed.
  const int console = engine::Log::AddSink([](const engine::LogLine& line) {
    std::cerr << engine::ToString(line.level) << ": " << line.text << '\n';
  });
  int status = kFailure;
  try {
    platform::PlaySession session(*window, SessionSettings(options));
    // Declared after the session and so destroyed before it. Start and Play borrow it as a plain
    // pointer, null when nothing is recorded.
    std::optional<record::SessionRecorder> recorder;
    if (options.record) {
      recorder.emplace(*options.record);
      // The saved entries are taken before Start, so the recording begins from the store as it was
      // before the game ran.
      recorder->Begin({.saved = session.Store().Entries(),
                       .controls = ControlsText(options.controlType),
                       .firstScene = content::kFirstScene});
    }
    session.Start(recorder ? &*recorder : nullptr);
    // Play turns a std::exception from a frame into status 1 itself; the handlers below mainly
    // serve the set-up above. The first handler that matches wins, so the particular errors must
    // stay ahead of std::exception.
    status = Play(*window, session, recorder ? &*recorder : nullptr, options);
  } catch (const engine::PreferenceStoreError& error) {
    // The save file cannot be used as it is (in use, read-only, ...): a set-up fault.
    std::cerr << "parking-game play: " << error.what() << '\n';
    status = kSetUpFault;
  } catch (const record::RecordingError& error) {
    std::cerr << "parking-game play: --record: " << error.what() << '\n';
    status = kSetUpFault;
  } catch (const std::exception& error) {
    std::cerr << "parking-game play: " << error.what() << '\n';
    status = kFailure;
  }
  engine::Log::RemoveSink(console);
  return status;
}

}  // namespace app
