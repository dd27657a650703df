// The frames of a session as both platforms drive them, on a platform of the test's own:
// each frame takes the platform's input and picture size, steps the game on the clock,
// hands its sound to the output and presents one picture; the frames end, with nothing
// run, once the platform closes; the mute key is read before the frame's step clears it.
#include "app/platform/PlaySession.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/TempFolder.h"
#include "app/render/FrameClock.h"
#include "app/render/GlContext.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace test {
namespace {

using app::platform::PlaySession;

struct TestOutput final : app::audio::AudioOutput {
  int frames = 0;
  bool Playing() const override { return true; }
  void Frame() override { ++frames; }
};

// Open for `frames` frames, each fed by `input` (given the frame's number from 0). Draws
// into the process's off-screen context, whose own picture goes nowhere.
class TestPlatform final : public app::platform::Platform {
 public:
  TestPlatform(int frames, std::function<void(int)> input)
      : framesLeft_(frames), input_(std::move(input)) {
    app::render::MakeHeadlessContextCurrent();
  }

  bool PumpEvents() override {
    ++pumps;
    if (framesLeft_-- <= 0) return false;
    if (input_) input_(pumps - 1);
    return true;
  }
  engine::Vec2 PictureSize() const override { return {800, 450}; }
  void Present() override { ++presents; }
  void RunFrames(std::function<bool()> frame) override {
    while (frame()) {
    }
  }
  std::unique_ptr<app::audio::AudioOutput> OpenAudio(app::audio::Mixer& mixer) override {
    this->mixer = &mixer;
    auto made = std::make_unique<TestOutput>();
    output = made.get();
    return made;
  }

  int pumps = 0, presents = 0;
  app::audio::Mixer* mixer = nullptr;
  TestOutput* output = nullptr;

 private:
  int framesLeft_;
  std::function<void(int)> input_;
};

struct StepLog final : app::platform::FrameWatcher {
  std::vector<float> steps;
  int after = 0;
  void BeforeFrame(float step) override { steps.push_back(step); }
  void AfterFrame() override { ++after; }
};

class PlaySessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Engine::Reset();
    engine::Input::Reset();
  }
  PlaySession::Settings Settings(bool muted = false) {
    Korvane::GameSettings game;
    game.probeUrl = "http://127.0.0.1:9/";  // a closed port: the probe fails at once
    return {.store = folder_.Path() / "prefs.db", .game = std::move(game), .muted = muted};
  }

  app::TempFolder folder_{"play-session-"};
};

TEST_F(PlaySessionTest, EachFrameStepsTheGameAtThePlatformsSizeUntilThePlatformCloses) {
  TestPlatform platform(3, nullptr);
  PlaySession session(platform, Settings());
  StepLog watcher;
  session.Start(&watcher);
  EXPECT_EQ(engine::SceneManager::ActiveName(), content::kFirstScene);

  platform.RunFrames([&session] { return session.Frame(); });
  EXPECT_EQ(platform.pumps, 4) << "the frames went on after the platform closed";
  EXPECT_EQ(engine::Time::FrameCount(), 3);
  EXPECT_EQ(platform.presents, 3);
  ASSERT_NE(platform.output, nullptr);
  EXPECT_EQ(platform.output->frames, 3);
  EXPECT_EQ(engine::Input::ScreenSize(), engine::Vec2(800, 450));
  ASSERT_EQ(watcher.steps.size(), 3u);
  EXPECT_EQ(watcher.after, 3);
  for (const float step : watcher.steps) {
    EXPECT_GE(step, 0);
    EXPECT_LE(step, app::render::kLongestFrame);
  }
  EXPECT_FALSE(session.Close());
}

TEST_F(PlaySessionTest, TheMuteSettingStartsSilentAndTheMKeyOfAFrameTogglesIt) {
  for (const bool muted : {false, true}) {
    TestPlatform platform(3, [](int frame) {
      if (frame == 1) engine::Input::PressKey("m");
      if (frame == 2) engine::Input::ReleaseKey("m");
    });
    PlaySession session(platform, Settings(muted));
    session.Start();
    ASSERT_NE(platform.mixer, nullptr);
    EXPECT_EQ(platform.mixer->Muted(), muted);
    platform.RunFrames([&session] { return session.Frame(); });
    EXPECT_EQ(platform.mixer->Muted(), !muted) << "started muted: " << muted;
    EXPECT_FALSE(session.Close());
  }
}

}  // namespace
}  // namespace test
