// Opens the real window: under Xvfb it plays from the start-up scene and closes cleanly;
// without a display it says so and points at the headless runner.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/TempFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "window/Program.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 120s;

class WindowSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(GameProgram().empty()) << "PARKING_GAME_BIN names no program";
  }
  void RequireXvfb() {
    ASSERT_TRUE(OnPath("xvfb-run"))
        << "xvfb-run is missing; scripts/test.sh installs it (scripts/deps.sh xvfb xauth)";
  }
  // Plays from the start-up scene in a virtual X server; `around` comes before the game.
  // xvfb-run looks for a free display from `firstDisplay` on; tests that run at the same
  // time start from different numbers, so they cannot both pick the same one.
  Finished PlayUnderXvfb(int firstDisplay, std::vector<std::string> around,
                         std::vector<std::string> options) {
    // -n before -a: the search starts from the number given so far.
    std::vector<std::string> command = {"xvfb-run", "-n", std::to_string(firstDisplay),
                                        "-a",       "-s", "-screen 0 1280x720x24"};
    command.insert(command.end(), around.begin(), around.end());
    for (const std::string& word : {GameProgram(), std::string("play"), std::string("--store"),
                                    Store(), std::string("--probe-url"), std::string(kClosedPort)})
      command.push_back(word);
    command.insert(command.end(), options.begin(), options.end());
    return RunProgram(command, {kNoLeakCheck}, kLimit);
  }
  // The store is whole and readable after the window has gone.
  void ExpectStoreReadable() {
    EXPECT_TRUE(std::filesystem::exists(Store()));
    const Finished prefs = RunProgram({GameProgram(), "prefs", "--store", Store()}, {}, kLimit);
    EXPECT_EQ(prefs.status, 0) << prefs.output;
  }
  std::string Store() const { return (folder_.Path() / "prefs.db").string(); }

  app::TempFolder folder_{"window-smoke-"};
};

TEST_F(WindowSmokeTest, WithoutADisplayItSaysSoSuggestsTheRunnerAndExitsWith2) {
  struct Case {
    const char* what;
    std::vector<std::string> environment;
  };
  const Case cases[] = {
      {"no display set", {"DISPLAY", "WAYLAND_DISPLAY"}},
      // SDL would fall back to drawing into memory, and the game would play unseen.
      {"a display nobody serves", {"DISPLAY=:2147", "WAYLAND_DISPLAY", kNoLeakCheck}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Finished run =
        RunProgram({GameProgram(), "play", "--store", Store()}, c.environment, kLimit);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("cannot open a window"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("parking-game run SCRIPT"), std::string::npos) << run.output;
  }
}

TEST_F(WindowSmokeTest, PlaysAFewSecondsFromTheStartUpSceneAndQuitsWithStatus0) {
  RequireXvfb();
  const Finished run = PlayUnderXvfb(120, {}, {"--quit-after", "4"});
  EXPECT_EQ(run.status, 0) << run.output;
  ExpectStoreReadable();
}

// SIGINT (Ctrl-C in a terminal) and SIGTERM (a desktop's or a service manager's request)
// end the frame, save, and report the signal in the exit status as a shell does.
TEST_F(WindowSmokeTest, SigintAndSigtermSaveAndExitWith130Or143) {
  RequireXvfb();
  struct Case {
    const char* signal;
    int status;
    int firstDisplay;
  };
  for (const Case& c : {Case{"INT", 130, 140}, Case{"TERM", 143, 150}}) {
    SCOPED_TRACE(c.signal);
    const Finished run =
        PlayUnderXvfb(c.firstDisplay, {"timeout", "--preserve-status", "-s", c.signal, "4"}, {});
    EXPECT_EQ(run.status, c.status) << run.output;
    // Killed by the signal, it would report the same status but say nothing.
    EXPECT_NE(run.output.find("parking-game play: stopped by"), std::string::npos) << run.output;
    ExpectStoreReadable();
  }
}

// Two games on one save file would each write back their own stale values.
TEST_F(WindowSmokeTest, AStoreInUseByAnotherProcessIsRefusedWithStatus2) {
  RequireXvfb();
  auto held = engine::PreferenceStore::Open(Store());
  held.store.SetInt("Dollars", 5000);
  ASSERT_EQ(held.store.Commit(), std::nullopt);
  // The game's own status is printed: ending this fast, xvfb-run's clean-up can race the
  // X server's and give a status of its own.
  const Finished run = PlayUnderXvfb(160, {"sh", "-c", "\"$0\" \"$@\"; echo \"game status $?\""},
                                     {"--quit-after", "4"});
  EXPECT_NE(run.output.find("game status 2"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("in use by another process"), std::string::npos) << run.output;
}

// A display that offers no GL: the window says what is missing and exits as it does
// without a display.
TEST_F(WindowSmokeTest, WithoutGlOnTheDisplayItSaysWhatIsMissingAndExitsWith2) {
  RequireXvfb();
  const Finished run =
      RunProgram({"xvfb-run", "-n", "180", "-a", "-s", "-screen 0 1280x720x24 -extension GLX", "sh",
                  "-c", "\"$0\" \"$@\"; echo \"game status $?\"", GameProgram(), "play", "--store",
                  Store(), "--probe-url", kClosedPort, "--quit-after", "4"},
                 {kNoLeakCheck}, kLimit);
  EXPECT_NE(run.output.find("game status 2"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("no OpenGL ES 3.0 context"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("libgl1-mesa-dri"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace test
