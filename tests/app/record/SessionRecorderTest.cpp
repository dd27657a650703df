// A session played the way the window plays it (frames of uneven length, input fed into
// engine::Input, the advertisement ended by the player) and recorded, then replayed by
// `run`: the replay passes every check the recording wrote, and a recording edited to
// play differently fails them.
#include "app/record/SessionRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/GameSession.h"
#include "app/RunCommand.h"
#include "app/TempFolder.h"
#include "app/render/AdOverlay.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/PointerCast.h"
#include "kits/ads/MediationManager.h"

namespace app::record {
namespace {

using engine::Input;
using ::testing::HasSubstr;

constexpr const char* kClosedPort = "http://127.0.0.1:9/";

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window's loop without the window: input fed between frames, each frame recorded.
class WindowLikeSession {
 public:
  explicit WindowLikeSession(const std::filesystem::path& recording) : recorder_(recording) {}

  void Frame() {
    // A real clock's frames: never two alike, one slow now and then.
    const float step =
        0.012f + 0.0013f * static_cast<float>(frame_ % 7) + (frame_ % 50 == 49 ? 0.05f : 0.0f);
    ++frame_;
    recorder_.BeforeFrame(step);
    engine::Engine::Step(step);
    recorder_.AfterFrame();
  }
  void FramesUntil(const std::function<bool()>& done, int most = 2000) {
    for (int frame = 0; frame < most && !done(); ++frame) Frame();
    ASSERT_TRUE(done()) << "not within " << most << " frames";
  }
  // A press over the named control, held for a few frames as a hand does, and its release.
  void Click(const std::string& name) {
    const engine::SceneObject* object = engine::SceneManager::Active()->Find(name);
    ASSERT_TRUE(object && object->ActiveInHierarchy()) << name << " is not shown";
    const auto rect = engine::ScreenRectOf(*object);
    ASSERT_TRUE(rect) << name;
    Input::MovePointer(rect->Center());
    Input::PressPointer();
    for (int frame = 0; frame < 5; ++frame) Frame();
    Input::ReleasePointer();
    for (int frame = 0; frame < 30; ++frame) Frame();
  }
  SessionRecorder& Recorder() { return recorder_; }

 private:
  SessionRecorder recorder_;
  int frame_ = 0;
};

bool InScene(const std::string& name) {
  return engine::SceneManager::ActiveName() == name;
}

bool AdOnScreen() {
  const auto* ads = adkit::MediationManager::Existing();
  return ads && ads->AdOnScreen();
}

class SessionRecorderTest : public ::testing::Test {
 protected:
  // From 4000 dollars saved: the start-up's advertisement closed early, the daily reward
  // closed, the next car bought; the frames go on a while after.
  void PlayAndRecord() {
    engine::Engine::Reset();
    Korvane::GameSettings settings;
    settings.probeUrl = kClosedPort;
    GameSession session(folder_.Path() / "prefs.db", std::move(settings));
    session.Store().SetInt("Dollars", 4000);
    session.Store().SetText("Note", "a \"quoted\" # text");
    {
      WindowLikeSession window(Recording());
      window.Recorder().Begin({.saved = session.Store().Entries(),
                               .controls = "keyboard",
                               .firstScene = content::kFirstScene});
      engine::SceneManager::LoadNow(content::kFirstScene);
      ASSERT_NO_FATAL_FAILURE(window.FramesUntil(AdOnScreen));
      for (int frame = 0; frame < 20; ++frame) window.Frame();
      render::CloseAdOnScreen();
      ASSERT_NO_FATAL_FAILURE(window.FramesUntil([] { return InScene("Garage"); }));
      for (int frame = 0; frame < 90; ++frame) window.Frame();
      for (const char* name :
           {"DailyRewardCloseButton", "RightArrow", "BuyButton", "ConfirmPurchaseButton"})
        ASSERT_NO_FATAL_FAILURE(window.Click(name));
      // A key tapped between two frames, and the wheel.
      Input::PressKey("a");
      Input::ReleaseKey("a");
      Input::Scroll(-1);
      for (int frame = 0; frame < 60; ++frame) window.Frame();
      window.Recorder().End(session.Store().Entries(), engine::SceneManager::Active());
      ASSERT_FALSE(window.Recorder().Failure()) << *window.Recorder().Failure();
    }
    EXPECT_EQ(session.Store().GetInt("BoughtCar1", 0), 1) << "the car was not bought";
    session.Close();
    engine::Engine::Reset();
  }

  std::filesystem::path Recording() const { return folder_.Path() / "session.scn"; }

  int Replay(const std::filesystem::path& script) {
    RunOptions options;
    options.script = script.string();
    return RunScenario(options, out_, err_);
  }

  TempFolder folder_{"session-recorder-"};
  std::ostringstream out_, err_;
};

TEST_F(SessionRecorderTest, ASessionOnAnUnevenClockReplaysToTheSameSavedValuesAndScene) {
  ASSERT_NO_FATAL_FAILURE(PlayAndRecord());
  const std::string script = ReadText(Recording());
  for (const char* line :
       {"culture ", "clock set ", "screen 1280x720\n", "controls keyboard\n",
        "pref set int Dollars 4000\n", "pref set text Note \"a \\\"quoted\\\" # text\"\n",
        "scene load GameInitializer\n", "ads close\n", "key down a\nkey up a\n", "scroll -1\n",
        "frame 0.0133\n", "expect pref BoughtCar1 1\n", "expect pref Dollars 0\n",
        "expect scene Garage\n", "expect scene-digest "})
    EXPECT_THAT(script, HasSubstr(line));

  EXPECT_EQ(Replay(Recording()), 0) << err_.str();
}

TEST_F(SessionRecorderTest, AReplayThatPlaysDifferentlyFailsTheRecordedChecks) {
  ASSERT_NO_FATAL_FAILURE(PlayAndRecord());
  std::string script = ReadText(Recording());
  // The last press (the purchase's confirmation) taken out: the car is not bought, the
  // balance shows the money still there.
  const auto press = script.rfind("pointer down ");
  script.erase(press, script.find('\n', press) + 1 - press);
  const auto edited = folder_.Path() / "edited.scn";
  std::ofstream(edited) << script;
  EXPECT_EQ(Replay(edited), 1);
  EXPECT_THAT(err_.str(), HasSubstr("expected pref \"BoughtCar1\" 1"));
  EXPECT_THAT(err_.str(), HasSubstr("expected scene digest "));
}

TEST(SessionRecorderFileTest, LinesReachTheFileWithinASecondAndAnUnwritableFileIsNamed) {
  const TempFolder folder("session-recorder-");
  const auto file = folder.Path() / "session.scn";
  engine::Engine::Reset();
  SessionRecorder recorder(file);
  recorder.Begin({.saved = {}, .controls = std::nullopt, .firstScene = "TestButtons"});
  EXPECT_THAT(ReadText(file), HasSubstr("scene load TestButtons\n"));
  recorder.BeforeFrame(0.02f);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  recorder.BeforeFrame(0.03f);
  EXPECT_THAT(ReadText(file), HasSubstr("frame 0.02\nframe 0.03\n"));

  const auto nowhere = folder.Path() / "missing" / "session.scn";
  try {
    SessionRecorder unwritable(nowhere);
    ADD_FAILURE() << "no error for " << nowhere;
  } catch (const RecordingError& error) {
    EXPECT_THAT(error.what(), HasSubstr(nowhere.string()));
  }
}

}  // namespace
}  // namespace app::record
