// A person's sessions through the real window, driven from outside: a virtual X server of
// the test's own, the game's window on it, and xdotool's mouse and keyboard. Through the
// start-up bar and its advertisement into the garage, past the daily reward, to the next
// car, bought with exactly the balance; or to level 1, driven into its bay with the keys;
// the save store shows what was done after the window is closed.
// SDL writes the window's sound to a file meanwhile: a click is heard for each button,
// and in free driving the engine rises with the speed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/GameSession.h"
#include "app/TempFolder.h"
#include "app/render/AdOverlay.h"
#include "audio/Signal.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerCast.h"
#include "window/Program.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr const char* kWindowTitle = "Parking Game";
// Every wait of the session counts against this one bound as well as its own.
constexpr auto kSessionLimit = 55s;
constexpr auto kCommandLimit = 10s;
constexpr auto kReplayLimit = 120s;
// The exit status of a game stopped by SIGTERM, once it has saved.
constexpr int kStoppedByTerm = 128 + SIGTERM;
// Time for the window to take a click in and show what follows it: many frames even in
// the sanitizer build, whose software renderer is slower.
constexpr auto kSettle = 1s;

// A point in the window in X's pixels, origin top-left.
struct WindowPoint {
  int x = 0, y = 0;
};

// The game's window, which the X server's screen of kWidth x kHeight holds.
struct WindowSize {
  int width = kWidth, height = kHeight;
  std::string Text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The engine's screen points run upwards from the bottom-left corner, X's rows downwards.
WindowPoint FromScreen(engine::Vec2 point, WindowSize size) {
  return {static_cast<int>(std::floor(point.x)),
          static_cast<int>(std::floor(size.height - point.y))};
}

// The centres of the named controls of `scene` in a window of `size`, once
// `prepare` has run on it: the scene is built headless in this process from the game's
// own content, so the points follow its layout. A name missing from the scene fails the
// test.
std::map<std::string, WindowPoint> Centres(
    const std::string& scene, const std::vector<std::string>& names,
    const std::filesystem::path& store, WindowSize size,
    const std::function<void()>& prepare = [] {}) {
  std::map<std::string, WindowPoint> centres;
  engine::Engine::Reset();
  engine::Input::SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
  {
    Korvane::GameSettings settings;
    settings.probeUrl = kClosedPort;
    app::GameSession session(store, std::move(settings));
    engine::SceneManager::LoadNow(scene);
    prepare();
    for (const std::string& name : names) {
      const engine::SceneObject* object = engine::SceneManager::Active()->Find(name);
      const auto rect = object ? engine::ScreenRectOf(*object) : std::nullopt;
      if (rect)
        centres[name] = FromScreen(rect->Center(), size);
      else
        ADD_FAILURE() << "the " << scene << " has no control " << name << " on a canvas";
    }
    session.Close();
  }
  engine::Engine::Reset();
  engine::Input::Reset();
  return centres;
}

WindowPoint AdCloseButton(WindowSize size) {
  const engine::Vec2 centre = app::render::AdCloseButton(size.width, size.height).Center();
  return {static_cast<int>(centre.x), static_cast<int>(centre.y)};
}

// The stretches of sound in mono float samples, each a burst of at least one sample above
// `level` after a quarter of a second or more of quiet.
int Bursts(const std::vector<float>& samples, int rate, float level) {
  int bursts = 0;
  std::size_t quiet = static_cast<std::size_t>(rate);
  for (float sample : samples) {
    if (std::abs(sample) < level) {
      ++quiet;
      continue;
    }
    if (quiet >= static_cast<std::size_t>(rate / 4)) ++bursts;
    quiet = 0;
  }
  return bursts;
}

std::vector<float> ReadSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

class ScriptedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(GameProgram().empty()) << "PARKING_GAME_BIN names no program";
    for (const char* tool : {"Xvfb", "xdotool"})
      if (!OnPath(tool))
        GTEST_SKIP() << tool
                     << " is missing; scripts/test.sh installs it (scripts/deps.sh xvfb xauth "
                        "xdotool)";
  }

  std::string Store() const { return (folder_.Path() / "prefs.db").string(); }
  // SDL writes the window's sound here, in mono float samples at 44.1 kHz.
  std::filesystem::path Sound() const { return folder_.Path() / "sound.raw"; }
  // `most`, or what is left of the session if that is less.
  std::chrono::milliseconds Within(std::chrono::milliseconds most) const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    return std::max(std::min(most, left), std::chrono::milliseconds(0));
  }

  // The player starts with 4000 dollars, the price of the second car.
  void SeedStore() {
    const auto script = folder_.Path() / "seed.scn";
    std::ofstream(script) << "pref set int Dollars 4000\n";
    const Finished seeded = RunProgram({GameProgram(), "run", script.string(), "--store", Store()},
                                       {}, Within(kCommandLimit));
    ASSERT_EQ(seeded.status, 0) << seeded.output;
  }

  // Xvfb, and the game's window on it at `size_` with the test's store.
  void OpenWindow() {
    screen_.emplace();
    display_ = screen_->WaitForDisplay(Within(10s));
    ASSERT_FALSE(display_.empty()) << "Xvfb did not come up:\n" << screen_->Output();
    std::vector<std::string> arguments = {GameProgram(), "play",      "--store", Store(),
                                          "--probe-url", kClosedPort, "--size",  size_.Text()};
    if (recording_) {
      arguments.push_back("--record");
      arguments.push_back(recording_->string());
    }
    game_.emplace(arguments, std::vector<std::string>{"DISPLAY=" + display_, "WAYLAND_DISPLAY",
                                                      kNoLeakCheck, "SDL_AUDIODRIVER=disk",
                                                      "SDL_DISKAUDIOFILE=" + Sound().string()});
    const Finished found = Xdotool({"search", "--sync", "--name", kWindowTitle});
    ASSERT_EQ(found.status, 0) << "no window named " << kWindowTitle << ":\n" << game_->Output();
    window_ = found.output.substr(0, found.output.find('\n'));
  }

  // How often the game has printed `line` so far.
  std::size_t Printed(const std::string& line) const {
    const std::string output = game_->Output();
    std::size_t count = 0;
    for (std::size_t at = output.find(line); at != std::string::npos;
         at = output.find(line, at + line.size()))
      ++count;
    return count;
  }
  // Waits until the game has printed `line` `times` times; false at `limit`.
  bool WaitForPrinted(const std::string& line, std::size_t times, std::chrono::milliseconds limit) {
    return WaitUntil([&] { return Printed(line) >= times; }, Within(limit));
  }

  // Every scene switch shows an interstitial (the `nth` of the session) before the next
  // scene; it is closed, and the scene's analytics reporter, which the start-up scene has
  // none of, logs as it starts. A slow (sanitizer, two-core) build may take a while, so
  // wait for that rather than for a fixed time, then let the scene fade in.
  void CloseInterstitialIntoScene(std::size_t nth, const std::string& scene) {
    ASSERT_TRUE(WaitForPrinted("Interstitial is shown", nth, 20s))
        << "no interstitial before the " << scene << ":\n"
        << game_->Output();
    std::this_thread::sleep_for(kSettle);
    Click("the advertisement's close button", AdCloseButton(size_));
    ASSERT_TRUE(WaitForPrinted("analyticskit: started", nth, 20s))
        << "the " << scene << " did not start after the advertisement closed:\n"
        << game_->Output();
    std::this_thread::sleep_for(kSettle);
  }

  Finished Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return RunProgram(arguments, {"DISPLAY=" + display_}, Within(kCommandLimit));
  }

  // Presses the left button over `at` in the window, holds it briefly as a hand does, lets
  // go, and leaves the window time to answer.
  void Click(const std::string& what, WindowPoint at) {
    SCOPED_TRACE(what);
    const Finished clicked =
        Xdotool({"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y),
                 "mousedown", "1", "sleep", "0.15", "mouseup", "1"});
    EXPECT_EQ(clicked.status, 0) << clicked.output;
    std::this_thread::sleep_for(kSettle);
  }

  // Holds the key (X's name) down for `seconds`, as a finger on the keyboard does.
  void HoldKey(const std::string& key, std::chrono::milliseconds held) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Xdotool({"keydown", "--window", window_, key}).status, 0);
    std::this_thread::sleep_for(held);
    EXPECT_EQ(Xdotool({"keyup", "--window", window_, key}).status, 0);
  }

  // SIGTERM, as the desktop sends when its session ends: the game saves, closes and exits
  // with kStoppedByTerm.
  Finished CloseWindow() {
    EXPECT_EQ(kill(game_->Pid(), SIGTERM), 0);
    return game_->Wait(Within(10s));
  }

  // The store's integer keys with their values, as `parking-game prefs` prints them.
  std::map<std::string, int> SavedInts() {
    const Finished prefs = RunProgram({GameProgram(), "prefs", "--json", "--store", Store()}, {},
                                      Within(kCommandLimit));
    EXPECT_EQ(prefs.status, 0) << prefs.output;
    const auto entries = nlohmann::json::parse(prefs.output, nullptr, false);
    std::map<std::string, int> saved;
    if (!entries.is_array()) {
      ADD_FAILURE() << "prefs --json printed no array: " << prefs.output;
      return saved;
    }
    for (const auto& entry : entries)
      if (entry.value("type", "") == "int")
        saved[entry.value("key", "")] = entry["value"].get<int>();
    return saved;
  }

  // The session's recording replayed headless, with its own time limit: the replay runs
  // every frame the window ran, at the speed of the build.
  Finished Replay() {
    return RunProgram({GameProgram(), "run", recording_->string()}, {kNoLeakCheck}, kReplayLimit);
  }
  std::string Recorded() const {
    std::ifstream in(*recording_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  const Clock::time_point deadline_ = Clock::now() + kSessionLimit;
  app::TempFolder folder_{"window-session-"};
  // The game goes before the X server it shows on.
  std::optional<VirtualScreen> screen_;
  std::optional<BackgroundProgram> game_;
  std::string display_, window_;
  WindowSize size_;
  // Set before OpenWindow: the window records its session there.
  std::optional<std::filesystem::path> recording_;
};

TEST_F(ScriptedSessionTest, StartUpGarageNextCarAndItsPurchaseThroughTheWindow) {
  const std::map<std::string, WindowPoint> at = Centres(
      "Garage", {"DailyRewardCloseButton", "RightArrow", "BuyButton", "ConfirmPurchaseButton"},
      folder_.Path() / "layout.db", size_);
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(SeedStore());

  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  // The start-up bar fills, then the scene switch shows an interstitial before the garage.
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(1, "garage"));

  Click("DailyRewardCloseButton", at.at("DailyRewardCloseButton"));
  Click("RightArrow", at.at("RightArrow"));
  Click("BuyButton", at.at("BuyButton"));
  Click("ConfirmPurchaseButton", at.at("ConfirmPurchaseButton"));

  const Finished played = CloseWindow();
  EXPECT_EQ(played.status, kStoppedByTerm) << played.output;
  // Four presses of buttons (the ad's close button is the overlay's own).
  EXPECT_EQ(Bursts(ReadSamples(Sound()), 44100, 0.05f), 4) << played.output;

  const std::map<std::string, int> saved = SavedInts();
  const std::map<std::string, int> bought = {{"BoughtCar1", 1}, {"CarIndex", 1}, {"Dollars", 0}};
  for (const auto& [key, value] : bought) {
    ASSERT_TRUE(saved.contains(key)) << key << " was not saved:\n" << played.output;
    EXPECT_EQ(saved.at(key), value) << key;
  }
}

// Into free driving, idling a while, then full throttle: the engine, as SDL wrote the
// window's sound, hums throughout and rises in pitch and loudness with the speed.
TEST_F(ScriptedSessionTest, InFreeDrivingTheEngineIsHeardRisingWithTheSpeed) {
  const std::map<std::string, WindowPoint> at =
      Centres("Garage", {"DailyRewardCloseButton", "PlayButton", "FreeModeButton"},
              folder_.Path() / "layout.db", size_);
  ASSERT_FALSE(HasFailure());

  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(1, "garage"));
  for (const char* name : {"DailyRewardCloseButton", "PlayButton", "FreeModeButton"})
    Click(name, at.at(name));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(2, "city"));
  std::this_thread::sleep_for(kSettle);
  const Finished drove = Xdotool({"keydown", "Up", "sleep", "8", "keyup", "Up"});
  EXPECT_EQ(drove.status, 0) << drove.output;
  const Finished played = CloseWindow();
  EXPECT_EQ(played.status, kStoppedByTerm) << played.output;

  const std::vector<float> samples = ReadSamples(Sound());
  // The hum is the stretch of sound at the end: idling at its start, at full throttle
  // towards its end (the last quarter second is left out, the window closing).
  constexpr std::size_t kRate = 44100, kQuarter = kRate / 4;
  const std::span<const float> all(samples);
  const std::size_t end = samples.size() / kQuarter * kQuarter;
  std::size_t start = end;
  while (start >= kQuarter && Rms(all.subspan(start - kQuarter, kQuarter)) > 0.02f)
    start -= kQuarter;
  ASSERT_GE(end - start, 5 * kRate) << "the engine was heard for less than the drive";
  const auto idle = all.subspan(start + kRate / 2, kRate);
  const auto fast = all.subspan(end - 5 * kRate / 4, kRate);
  EXPECT_GT(RisingCrossings(fast), RisingCrossings(idle) * 1.04)
      << RisingCrossings(idle) << " rising crossings a second idling, " << RisingCrossings(fast)
      << " at full throttle";
  EXPECT_GT(Rms(fast), Rms(idle) * 1.02f);
}

// The garage's tile of level 1 once the levels window is open, as the buttons open it once
// the garage has started.
void OpenLevelsWindow() {
  const auto frame = [] { engine::Engine::Step(1.0f / 60); };
  frame();
  for (const char* name : {"PlayButton", "LevelsButton"}) {
    engine::SceneManager::Active()->Find(name)->GetComponent<engine::Button>()->Click();
    frame();
  }
}

// A session recorded with --record and replayed headless by `run`: the start-up and its
// advertisement, the next car bought, level 1 started and driven with the keys for a few
// seconds, left through the pause pop-up back to the garage. The replay passes the
// recording's own checks: every saved value and the scene as the window had them.
TEST_F(ScriptedSessionTest, ARecordedSessionReplaysHeadlessToTheSameSavedValuesAndScene) {
  size_ = {640, 360};
  recording_ = folder_.Path() / "session.scn";
  const auto layouts = folder_.Path() / "layout.db";
  const std::map<std::string, WindowPoint> garage = Centres(
      "Garage", {"DailyRewardCloseButton", "RightArrow", "BuyButton", "ConfirmPurchaseButton"},
      layouts, size_);
  const std::map<std::string, WindowPoint> levels = Centres(
      "Garage", {"PlayButton", "LevelsButton", "LevelTile1"}, layouts, size_, OpenLevelsWindow);
  const std::map<std::string, WindowPoint> city =
      Centres("City", {"PauseButton", "LeaveConfirmButton"}, layouts, size_);
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(SeedStore());

  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(1, "garage"));
  for (const char* name :
       {"DailyRewardCloseButton", "RightArrow", "BuyButton", "ConfirmPurchaseButton"})
    Click(name, garage.at(name));
  for (const char* name : {"PlayButton", "LevelsButton", "LevelTile1"})
    Click(name, levels.at(name));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(2, "city"));
  HoldKey("Up", 2000ms);
  HoldKey("Left", 800ms);
  HoldKey("Down", 1000ms);
  Click("PauseButton", city.at("PauseButton"));
  Click("LeaveConfirmButton", city.at("LeaveConfirmButton"));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(3, "garage"));
  const Finished played = CloseWindow();
  ASSERT_EQ(played.status, kStoppedByTerm) << played.output;
  EXPECT_EQ(SavedInts()["BoughtCar1"], 1) << played.output;

  const std::string recorded = Recorded();
  for (const char* line : {"pref set int Dollars 4000\n", "ads close\n", "key down up\n",
                           "key up up\n", "key down left\n", "expect pref BoughtCar1 1\n",
                           "expect scene Garage\n", "expect scene-digest "})
    EXPECT_THAT(recorded, ::testing::HasSubstr(line));
  const Finished replayed = Replay();
  EXPECT_EQ(replayed.status, 0) << replayed.output;
}

// Level 1 played with the keyboard from a fresh store: through the garage's career window
// to the first tile, up the lane into the bay on the up arrow, held there on the
// hand-brake, through the result screens and the reward, and on to level 2. Recorded, the
// session replays headless to the same saved result.
TEST_F(ScriptedSessionTest, TheFirstLevelDrivenWithTheKeyboardToItsRewardAndTheNextLevel) {
  // The key presses are timed by the real clock, and the game's time keeps up with it only
  // while each frame takes less than the longest step the window allows. A quarter of the
  // pixels keeps the software renderer of a debug or sanitizer build inside that (at full
  // size a debug build's car stops short of the bay), short of a machine starved of CPU.
  size_ = {640, 360};
  recording_ = folder_.Path() / "level1.scn";
  const auto layouts = folder_.Path() / "layout.db";
  const std::map<std::string, WindowPoint> garage =
      Centres("Garage", {"DailyRewardCloseButton", "PlayButton", "LevelsButton", "LevelTile1"},
              layouts, size_, OpenLevelsWindow);
  const std::map<std::string, WindowPoint> city =
      Centres("City", {"NoThanksButton", "ContinueButton"}, layouts, size_);
  ASSERT_FALSE(HasFailure());

  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(1, "garage"));
  for (const char* name : {"DailyRewardCloseButton", "PlayButton", "LevelsButton", "LevelTile1"})
    Click(name, garage.at(name));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(2, "city"));

  // The bay lies 21 m up the lane: full throttle, then the hand-brake stops the car in it
  // and holds it there for the two seconds the level asks.
  HoldKey("Up", 4600ms);
  HoldKey("space", 3000ms);
  ASSERT_TRUE(WaitForPrinted("\"level_completed\"", 1, 5s))
      << "the car did not park in level 1's bay:\n"
      << game_->Output();
  // The banner and the statistics, two seconds each, then the reward.
  std::this_thread::sleep_for(4500ms);
  Click("NoThanksButton", city.at("NoThanksButton"));
  EXPECT_EQ(Printed("\"ad_skipped\""), 1u) << game_->Output();
  Click("ContinueButton", city.at("ContinueButton"));
  ASSERT_NO_FATAL_FAILURE(CloseInterstitialIntoScene(3, "city's level 2"));

  const Finished played = CloseWindow();
  EXPECT_EQ(played.status, kStoppedByTerm) << played.output;
  std::map<std::string, int> saved = SavedInts();
  for (const auto& [key, value] : std::map<std::string, int>{
           {"Completed0", 1}, {"Star0", 3}, {"PassedLevels", 1}, {"LevelID", 1}})
    EXPECT_EQ(saved[key], value) << key << "\n" << played.output;
  // The time bonus, 300 for no hit and the reward of 300.
  EXPECT_GT(saved["Dollars"], 600) << played.output;

  // Recorded as it went, the level replays headless to the same result.
  EXPECT_THAT(Recorded(), ::testing::HasSubstr("expect pref Star0 3\n"));
  const Finished replayed = Replay();
  EXPECT_EQ(replayed.status, 0) << replayed.output;
}

}  // namespace
}  // namespace test
