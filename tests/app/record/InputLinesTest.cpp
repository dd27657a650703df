// A frame's input written as scenario lines and played back through the scenario's own
// commands gives the game exactly what the window gave it: every flag, position, key and
// axis of engine::Input, frame after frame.
#include "app/record/InputLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/Tokenizer.h"

namespace app::record {
namespace {

using engine::Input;
using engine::Vec2;

// Everything of engine::Input that the game can read in a frame.
struct ReadInput {
  Vec2 screen;
  // One entry for each pointer id, in id order: x, y, held, pressed this frame, released this
  // frame.
  std::vector<std::tuple<float, float, bool, bool, bool>> pointers;
  std::set<std::string> held, pressed, released;
  std::map<std::string, float, std::less<>> axes;
  float scroll;
  // Floats are compared exactly, so a replayed position that is off by one rounding step fails the
  // test.
  bool operator==(const ReadInput&) const = default;
};

// Copies the input state into one value. It has to be called before Input::EndFrame, while the
// pressed, released and scroll values still belong to the frame being looked at.
ReadInput Read() {
  // The initialisers follow the order of the fields; the empty braces leave the pointers to the
  // loop below.
  ReadInput read{Input::ScreenSize(),
                 {},
                 Input::KeysHeld(),
                 Input::KeysPressedThisFrame(),
                 Input::KeysReleasedThisFrame(),
                 Input::Axes(),
                 Input::ScrollDelta()};
  for (int id = 0; id < Input::kPointerCount; ++id) {
    const Vec2 at = Input::PointerPosition(id);
    read.pointers.emplace_back(at.x, at.y, Input::PointerHeld(id),
                               Input::PointerPressedThisFrame(id),
                               Input::PointerReleasedThisFrame(id));
  }
  return read;
}

// GoogleTest uses this to print a mismatch. It shows the held keys, pointer 0 and the scroll, so a
// difference in axes, other pointers or this-frame flags has to be looked for in the written lines
// printed beside it.
std::ostream& operator<<(std::ostream& out, const ReadInput& read) {
  out << "screen " << read.screen.x << "x" << read.screen.y << " keys";
  for (const auto& key : read.held) out << " " << key;
  out << " pointer " << std::get<0>(read.pointers[0]) << "," << std::get<1>(read.pointers[0]);
  return out << " scroll " << read.scroll;
}

// Input is static state shared by all tests, so it is reset on both sides of each one. The
// registration can be repeated because a second call changes nothing.
class InputLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenario::RegisterScenarioCommands();
    Input::Reset();
  }
  void TearDown() override { Input::Reset(); }

  // Plays `lines` through the registered commands, as `run` would.
  void Replay(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const auto words = scenario::SplitWords(line);
      // The command says how many leading words are its name, and Arguments skips that many: "key
      // down a" is looked up by its words before the key is read from the rest.
      const scenario::ScenarioCommand& command = scenario::FindScenarioCommand(words);
      command.handler(scenario::Arguments(words, command.words, command.usage), context_);
    }
  }

  // Feeds each frame's input as the window does, writes it down, and checks that the
  // written lines give a fresh Input the same state in every frame. Returns the lines.
  std::vector<std::vector<std::string>> RoundTrip(
      const std::vector<std::function<void()>>& frames) {
    // Taken before any frame is fed, since a frame may resize the window and the replay has to
    // start from the size the recording started from.
    const Vec2 startScreen = Input::ScreenSize();
    InputLines recorder;
    std::vector<std::vector<std::string>> written;
    std::vector<ReadInput> read;
    for (const auto& feed : frames) {
      // The order matters: the lines and the snapshot must both describe the frame just fed, and
      // EndFrame must come after them because it closes that frame.
      feed();
      written.push_back(recorder.Take());
      read.push_back(Read());
      Input::EndFrame();
    }
    // The replay starts from blank input and the starting size. The size has to be given here
    // because the recorder writes no screen line for a size that has not changed.
    Input::Reset();
    context_.SetScreen(startScreen);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      Replay(written[frame]);
      EXPECT_EQ(Read(), read[frame]) << "frame " << frame + 1 << " from:\n"
                                     << ::testing::PrintToString(written[frame]);
      Input::EndFrame();
    }
    return written;
  }

  // The streams stand before the context because members are built in declaration order and the
  // context is handed both.
  std::ostringstream out_, err_;
  scenario::ScenarioContext context_{"test.scn", 1.0f / 60, {1280, 720}, out_, err_};
};

TEST_F(InputLinesTest, KeysPressedAndLetGoBetweenFramesReplayWithTheirFlags) {
  // Each helper returns a function to be run later as a frame's feed. Only the key's pointer is
  // captured, which is enough for string literals.
  const auto press = [](const char* key) { return [=] { Input::PressKey(key); }; };
  const auto release = [](const char* key) { return [=] { Input::ReleaseKey(key); }; };
  // Joins two or three feeds into a single frame, so that their events fall between the same two
  // EndFrame calls.
  const auto both = [](
                        std::function<void()> a, std::function<void()> b,
                        std::function<void()> c = [] {}) {
    return [=] {
      a();
      b();
      c();
    };
  };
  // Each inner element is one frame: "held over frames" presses in the first, does nothing in the
  // second and releases in the third.
  const std::vector<std::pair<std::string, std::vector<std::function<void()>>>> cases = {
      {"held over frames", {press("up"), [] {}, release("up")}},
      {"tapped between two frames", {both(press("a"), release("a"))}},
      {"tapped twice, held the second time", {both(press("a"), release("a"), press("a"))}},
      {"held, let go and pressed again", {press("space"), both(release("space"), press("space"))}},
      {"held, pressed again and let go",
       {press("space"), both(release("space"), press("space"), release("space"))}},
      {"two keys and a pad button", {both(press("left"), press("PadA")), release("left")}},
  };
  for (const auto& [name, frames] : cases) {
    SCOPED_TRACE(name);
    // A case may end with a key still held, as "tapped twice" does, and the next case's new
    // recorder knows nothing of it.
    Input::Reset();
    RoundTrip(frames);
  }
}

TEST_F(InputLinesTest, AKeyTappedBetweenTwoFramesIsWrittenAsItsPressAndItsRelease) {
  // The key is up both before and after this frame, so comparing held keys alone would show no
  // change; both lines are needed to bring back the pressed and released flags.
  const auto written = RoundTrip({[] {
    Input::PressKey("a");
    Input::ReleaseKey("a");
  }});
  EXPECT_THAT(written[0], ::testing::ElementsAre("key down a", "key up a"));
}

TEST_F(InputLinesTest, TheMouseTheWheelTheStickAndAResizedWindowReplay) {
  const auto written = RoundTrip({
      [] {
        Input::MovePointer({100.5f, 200.5f});
      },
      [] { Input::PressPointer(); },
      [] {
        Input::MovePointer({300.5f, 201.5f});
      },
      [] {
        // Two releases and a press fall in one frame at different places, and the pointer ends at
        // 20.5, 30.5, away from where it was pressed.
        Input::ReleasePointer();
        Input::MovePointer({10.5f, 10.5f});
        Input::PressPointer();
        Input::MovePointer({20.5f, 30.5f});
        Input::ReleasePointer();
      },
      [] {
        // Scrolls within one frame add up, 1 + 2, and are written as the single line "scroll 3".
        Input::Scroll(1);
        Input::Scroll(2);
        Input::SetAxis("LeftStickX", -0.7f);
        Input::SetAxis("RightTrigger", 0.25f);
      },
      [] {
        // An axis going back to rest is a change that has to be replayed too. The pointer's new
        // place is the last pixel centre of the 1366x768 window and lies outside the old 1280x720
        // one.
        Input::SetAxis("LeftStickX", 0);
        Input::SetScreenSize({1366, 768});
        Input::MovePointer({1365.5f, 767.5f});
      },
  });
  EXPECT_THAT(written[4], ::testing::Contains("scroll 3"));
  EXPECT_THAT(written[5], ::testing::Contains("screen 1366x768"));
}

TEST_F(InputLinesTest, FingersReplayEachAsItsOwnPointer) {
  const auto written = RoundTrip({
      [] {
        Input::TouchDown(1, {100.5f, 100.5f});
      },
      [] {
        Input::TouchMove(1, {140.5f, 90.5f});
        Input::TouchDown(2, {1000.5f, 200.5f});
      },
      // Lifted where it moved to since the last frame.
      [] {
        Input::TouchMove(1, {150.5f, 80.5f});
        Input::TouchUp(1);
      },
      // A tap between two frames, and one finger lifted and put down again.
      [] {
        // Finger 3 leaves no held state behind, while finger 2 is held at the end of both this
        // frame and the one before, with a lift in between.
        Input::TouchDown(3, {640.5f, 360.5f});
        Input::TouchUp(3);
        Input::TouchUp(2);
        Input::TouchDown(2, {900.5f, 210.5f});
      },
      [] { Input::TouchUp(2); },
  });
  // Positions are fractions of the 1280x720 screen: 100.5 / 1280 = 0.078515625 and 100.5 / 720 =
  // 0.1395833.
  EXPECT_THAT(written[0], ::testing::ElementsAre("touch down 1 0.078515625 0.13958333333333334"));
  // The lift carries no position, so the last move is written ahead of it: 150.5 / 1280 and 80.5 /
  // 720.
  EXPECT_THAT(written[2],
              ::testing::ElementsAre("touch move 1 0.117578125 0.11180555555555556", "touch up 1"));
}

TEST_F(InputLinesTest, NothingChangedWritesNothing) {
  // The key stays held through the two idle frames, and holding alone must not repeat its line.
  const auto written = RoundTrip({[] { Input::PressKey("up"); }, [] {}, [] {}});
  EXPECT_TRUE(written[1].empty());
  EXPECT_TRUE(written[2].empty());
}

// Positions are written as fractions of the screen; every pixel centre of odd and even
// window sizes comes back as the same float.
TEST_F(InputLinesTest, EveryPixelOfAWindowComesBackAsTheSamePosition) {
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1366, 768}, Vec2{641, 359}, Vec2{2560, 1440}}) {
    SCOPED_TRACE(testing::PrintToString(screen.x));
    Input::Reset();
    // Set before RoundTrip, which takes the current size as the one its replay starts from.
    Input::SetScreenSize(screen);
    std::vector<std::function<void()>> frames;
    for (int x = 0; x < static_cast<int>(screen.x); ++x) {
      // Stepping y by 7 and wrapping at the height visits every row as well as every column in one
      // pass, because 7 shares no factor with these heights and each width is larger than its
      // height. At height 720, x = 103 gives 721, which wraps to row 1 and y = 1.5.
      const float y = std::fmod(x * 7.0f, screen.y) + 0.5f;
      frames.push_back([=] { Input::MovePointer({x + 0.5f, y}); });
    }
    RoundTrip(frames);
  }
}

}  // namespace
}  // namespace app::record
