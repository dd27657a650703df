// A headless run of a level repeats exactly: the same script drives the car along the
// same path, into the same obstacle, to the same saved result.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/PrefsCommand.h"
#include "app/RunCommand.h"
#include "app/TempFolder.h"

namespace {

// Drives level 1 with a swerve to the right into a cone; prints the scene and the saved
// keys.
std::string DriveLevelOne(const std::string& folder, int run) {
  const std::string store = folder + "/store" + std::to_string(run) + ".db";
  const std::string script = folder + "/script.scn";
  std::ofstream(script) << "ads interstitial unready\n"
                           "pref set int LevelID 0\n"
                           "scene load City\n"
                           "wait 0.5\n"
                           "car drive 1 1 0\n"
                           "wait 2.5\n"
                           "car drive 1 0 0\n"
                           "wait 1.5\n"
                           "car drive 0 0 1\n"
                           "wait 3\n"
                           "dump\n";
  app::RunOptions options;
  options.script = script;
  options.store = store;
  options.probeUrl = "http://127.0.0.1:9/";
  std::ostringstream out, err;
  EXPECT_EQ(app::RunScenario(options, out, err), 0) << err.str();
  EXPECT_EQ(app::RunPrefsCommand(store, false, out, err), 0) << err.str();
  return out.str();
}

TEST(LevelRunRepeats, TheSameScriptGivesTheSameSceneTwice) {
  // A folder of its own, so runs of this test side by side do not share files.
  const app::TempFolder temp("level_run_repeats");
  const std::string folder = temp.Path().string();
  const std::string first = DriveLevelOne(folder, 1);
  const std::string second = DriveLevelOne(folder, 2);
  ASSERT_NE(first.find("\"PlayerCar\""), std::string::npos);
  ASSERT_NE(first.find("TotalCollisions"), std::string::npos) << "the swerve hits a cone";
  EXPECT_TRUE(first == second) << "the two runs differ";
}

}  // namespace
