// `parking-game run` stopped by SIGINT or SIGTERM: the frame in progress ends, the scene
// is torn down (its last hooks save), the store is committed and closed, and the exit
// status is 128 + the signal's number.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/TempFolder.h"
#include "window/Program.h"

namespace test {
namespace {

using namespace std::chrono_literals;

TEST(RunStopSignalTest, SigintAndSigtermEndTheRunSavedWith130Or143) {
  ASSERT_FALSE(GameProgram().empty()) << "PARKING_GAME_BIN names no program";
  struct Case {
    int signal;
    int status;
  };
  for (const Case& c : {Case{SIGINT, 130}, Case{SIGTERM, 143}}) {
    SCOPED_TRACE(c.signal);
    const app::TempFolder folder("run-stop-");
    const auto script = folder.Path() / "long.scn";
    const auto store = folder.Path() / "prefs.db";
    // The test scene saves "Farewell" when it is destroyed, which only a clean end does.
    std::ofstream(script) << "scene load TestPrefs\nwait 100000\n";
    BackgroundProgram run({GameProgram(), "run", script.string(), "--store", store.string()},
                          {kNoLeakCheck});
    // Its first frames have run once the store holds the scene's first save.
    std::this_thread::sleep_for(1s);
    ASSERT_FALSE(run.Status()) << run.Output();
    kill(run.Pid(), c.signal);
    const Finished stopped = run.Wait(30s);
    EXPECT_EQ(stopped.status, c.status) << stopped.output;
    EXPECT_NE(stopped.output.find("long.scn:2: stopped by"), std::string::npos) << stopped.output;
    const Finished prefs = RunProgram({GameProgram(), "prefs", "--store", store.string()}, {}, 30s);
    EXPECT_EQ(prefs.status, 0) << prefs.output;
    EXPECT_NE(prefs.output.find("Farewell"), std::string::npos) << prefs.output;
    EXPECT_NE(prefs.output.find("Visits"), std::string::npos) << prefs.output;
  }
}

}  // namespace
}  // namespace test
