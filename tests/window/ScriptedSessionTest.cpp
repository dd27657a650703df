// A person's session through the real window, driven from outside: a virtual X server of
// the test's own, the game's window on it, and xdotool's mouse. Through the start-up bar
// and its advertisement into the garage, past the daily reward, to the next car, bought
// with exactly the balance; the save store shows the purchase after the window is closed.
// SDL writes the window's sound to a file meanwhile: a click is heard for each button,
// and in free driving the engine rises with the speed.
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
// Time for the window to take a click in and show what follows it: many frames even in
// the sanitizer build, whose software renderer is slower.
constexpr auto kSettle = 1s;

// A point in the window in X's pixels, origin top-left.
struct WindowPoint {
  int x = 0, y = 0;
};

// The engine's screen points run upwards from the bottom-left corner, X's rows downwards.
WindowPoint FromScreen(engine::Vec2 point) {
  return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(kHeight - point.y))};
}

// The centres of the named garage controls in a window of kWidth x kHeight: the garage
// is built headless in this process from the game's own content, so the points follow its
// layout. A name missing from the garage fails the test.
std::map<std::string, WindowPoint> GarageCentres(const std::vector<std::string>& names,
                                                 const std::filesystem::path& store) {
  std::map<std::string, WindowPoint> centres;
  engine::Engine::Reset();
  engine::Input::SetScreenSize({kWidth, kHeight});
  {
    Korvane::GameSettings settings;
    settings.probeUrl = kClosedPort;
    app::GameSession session(store, std::move(settings));
    engine::SceneManager::LoadNow("Garage");
    for (const std::string& name : names) {
      const engine::SceneObject* object = engine::SceneManager::Active()->Find(name);
      const auto rect = object ? engine::ScreenRectOf(*object) : std::nullopt;
      if (rect)
        centres[name] = FromScreen(rect->Center());
      else
        ADD_FAILURE() << "the garage has no control " << name << " on a canvas";
    }
    session.Close();
  }
  engine::Engine::Reset();
  engine::Input::Reset();
  return centres;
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

WindowPoint AdCloseButton() {
  const engine::Vec2 centre = app::render::AdCloseButton(kWidth, kHeight).Center();
  return {static_cast<int>(centre.x), static_cast<int>(centre.y)};
}

// Waits until `done` holds, looking every tenth of a second; false at `limit`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

// An X server of the test's own. It picks a free display number itself and writes it to
// its standard output once it takes connections (-displayfd), so tests that run at the
// same time never share a display.
class VirtualScreen {
 public:
  VirtualScreen()
      : server_(
            {"Xvfb", "-displayfd", "1", "-screen", "0",
             std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"},
            {}) {}

  // ":N" once the server is ready; empty when it did not come up within `limit`.
  std::string WaitForDisplay(std::chrono::milliseconds limit) {
    std::string display;
    WaitUntil(
        [&] {
          std::istringstream lines(server_.Output());
          for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
              display = ":" + line;
          return !display.empty() || server_.Status().has_value();
        },
        limit);
    return display;
  }
  std::string Output() const { return server_.Output(); }

 private:
  BackgroundProgram server_;
};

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

  Finished Xdotool(const std::string& display, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return RunProgram(arguments, {"DISPLAY=" + display}, Within(kCommandLimit));
  }

  // Presses the left button over `at` in the window, holds it briefly as a hand does, lets
  // go, and leaves the window time to answer.
  void Click(const std::string& display, const std::string& window, const std::string& what,
             WindowPoint at) {
    SCOPED_TRACE(what);
    const Finished clicked =
        Xdotool(display, {"mousemove", "--window", window, std::to_string(at.x),
                          std::to_string(at.y), "mousedown", "1", "sleep", "0.15", "mouseup", "1"});
    EXPECT_EQ(clicked.status, 0) << clicked.output;
    std::this_thread::sleep_for(kSettle);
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

  const Clock::time_point deadline_ = Clock::now() + kSessionLimit;
  app::TempFolder folder_{"window-session-"};
};

TEST_F(ScriptedSessionTest, StartUpGarageNextCarAndItsPurchaseThroughTheWindow) {
  const std::map<std::string, WindowPoint> at =
      GarageCentres({"DailyRewardCloseButton", "RightArrow", "BuyButton", "ConfirmPurchaseButton"},
                    folder_.Path() / "layout.db");
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(SeedStore());

  VirtualScreen screen;
  const std::string display = screen.WaitForDisplay(Within(10s));
  ASSERT_FALSE(display.empty()) << "Xvfb did not come up:\n" << screen.Output();

  const std::filesystem::path sound = folder_.Path() / "sound.raw";
  BackgroundProgram game({GameProgram(), "play", "--store", Store(), "--probe-url", kClosedPort,
                          "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                         {"DISPLAY=" + display, "WAYLAND_DISPLAY", kNoLeakCheck,
                          "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()});
  const Finished found = Xdotool(display, {"search", "--sync", "--name", kWindowTitle});
  ASSERT_EQ(found.status, 0) << "no window named " << kWindowTitle << ":\n" << game.Output();
  const std::string window = found.output.substr(0, found.output.find('\n'));

  // The start-up bar fills, then the scene switch shows an interstitial before the garage.
  ASSERT_TRUE(
      WaitUntil([&] { return game.Output().find("Interstitial is shown") != std::string::npos; },
                Within(20s)))
      << "no interstitial after the start-up bar:\n"
      << game.Output();
  std::this_thread::sleep_for(kSettle);
  Click(display, window, "the advertisement's close button", AdCloseButton());
  // The garage loads behind the closed ad; its analytics reporter, which the start-up
  // scene has none of, logs as it starts. A slow (sanitizer, two-core) build may take a
  // while, so wait for that rather than for a fixed time, then let it fade in.
  ASSERT_TRUE(
      WaitUntil([&] { return game.Output().find("analyticskit: started") != std::string::npos; },
                Within(20s)))
      << "the garage did not start after the advertisement closed:\n"
      << game.Output();
  std::this_thread::sleep_for(kSettle);

  Click(display, window, "DailyRewardCloseButton", at.at("DailyRewardCloseButton"));
  Click(display, window, "RightArrow", at.at("RightArrow"));
  Click(display, window, "BuyButton", at.at("BuyButton"));
  Click(display, window, "ConfirmPurchaseButton", at.at("ConfirmPurchaseButton"));

  // The desktop's close request; SDL turns it into the window's quit.
  ASSERT_EQ(kill(game.Pid(), SIGTERM), 0);
  const Finished played = game.Wait(Within(10s));
  EXPECT_EQ(played.status, 0) << played.output;

  // Four presses of buttons (the ad's close button is the overlay's own), in the game's
  // mono samples at 44.1 kHz.
  EXPECT_EQ(Bursts(ReadSamples(sound), 44100, 0.05f), 4) << played.output;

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
  const std::map<std::string, WindowPoint> at = GarageCentres(
      {"DailyRewardCloseButton", "PlayButton", "FreeModeButton"}, folder_.Path() / "layout.db");
  ASSERT_FALSE(HasFailure());

  VirtualScreen screen;
  const std::string display = screen.WaitForDisplay(Within(10s));
  ASSERT_FALSE(display.empty()) << "Xvfb did not come up:\n" << screen.Output();
  const std::filesystem::path sound = folder_.Path() / "sound.raw";
  BackgroundProgram game({GameProgram(), "play", "--store", Store(), "--probe-url", kClosedPort,
                          "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                         {"DISPLAY=" + display, "WAYLAND_DISPLAY", kNoLeakCheck,
                          "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()});
  const Finished found = Xdotool(display, {"search", "--sync", "--name", kWindowTitle});
  ASSERT_EQ(found.status, 0) << "no window named " << kWindowTitle << ":\n" << game.Output();
  const std::string window = found.output.substr(0, found.output.find('\n'));
  const auto adShown = [&](std::size_t times) {
    return WaitUntil(
        [&] {
          const std::string output = game.Output();
          std::size_t shown = 0;
          for (auto at = output.find("Interstitial is shown"); at != std::string::npos;
               at = output.find("Interstitial is shown", at + 1))
            ++shown;
          return shown >= times;
        },
        Within(20s));
  };
  ASSERT_TRUE(adShown(1)) << game.Output();
  std::this_thread::sleep_for(kSettle);
  Click(display, window, "the advertisement's close button", AdCloseButton());
  ASSERT_TRUE(
      WaitUntil([&] { return game.Output().find("analyticskit: started") != std::string::npos; },
                Within(20s)))
      << game.Output();
  std::this_thread::sleep_for(kSettle);
  Click(display, window, "DailyRewardCloseButton", at.at("DailyRewardCloseButton"));
  Click(display, window, "PlayButton", at.at("PlayButton"));
  Click(display, window, "FreeModeButton", at.at("FreeModeButton"));
  ASSERT_TRUE(adShown(2)) << game.Output();
  std::this_thread::sleep_for(kSettle);
  Click(display, window, "the second advertisement's close button", AdCloseButton());
  const auto started = [&](std::size_t times) {
    const std::string output = game.Output();
    std::size_t seen = 0;
    for (auto at = output.find("analyticskit: started"); at != std::string::npos;
         at = output.find("analyticskit: started", at + 1))
      ++seen;
    return seen >= times;
  };
  ASSERT_TRUE(WaitUntil([&] { return started(2); }, Within(20s))) << game.Output();
  std::this_thread::sleep_for(2s);
  const Finished drove = Xdotool(display, {"keydown", "Up", "sleep", "8", "keyup", "Up"});
  EXPECT_EQ(drove.status, 0) << drove.output;
  ASSERT_EQ(kill(game.Pid(), SIGTERM), 0);
  const Finished played = game.Wait(Within(10s));
  EXPECT_EQ(played.status, 0) << played.output;

  // The hum is the stretch of sound at the end: idling at its start, at full throttle
  // towards its end (the last quarter second is left out, the window closing).
  const std::vector<float> samples = ReadSamples(sound);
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

}  // namespace
}  // namespace test
