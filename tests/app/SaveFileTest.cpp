// The game's own names for its save file, which the engine is given.
#include "app/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <stdexcept>
#include <string>

namespace app {
namespace {

// These can decide the path, so each is saved and cleared; one missing here would let the
// developer's own environment into the expectations.
constexpr const char* kVariables[] = {"PARKING_GAME_STORE", "XDG_DATA_HOME", "HOME"};

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      // The value is copied into a string before unsetenv, which may invalidate the pointer getenv
      // returned.
      if (const char* old = getenv(name)) saved_[name] = old;
      unsetenv(name);
    }
  }
  void TearDown() override {
    // Clearing comes first because a variable that was unset before the test has no entry in
    // saved_ and would otherwise keep the test's value.
    for (const char* name : kVariables) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::map<std::string, std::string> saved_;
};

// Nothing is unset between steps, so each new source has to outrank those already set; at the end
// an explicit path beats all three variables.
TEST_F(SaveFileTest, TheGamesVariableThenItsFolderInTheDataHome) {
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(ResolveSaveFile(std::nullopt), "/home/p/.local/share/parking-game/prefs.db");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(ResolveSaveFile(std::nullopt), "/xdg/parking-game/prefs.db");
  setenv("PARKING_GAME_STORE", "/saves/mine.db", 1);
  EXPECT_EQ(ResolveSaveFile(std::nullopt), "/saves/mine.db");
  EXPECT_EQ(ResolveSaveFile("given.db"), "given.db");
}

TEST_F(SaveFileTest, WithNoPlaceItSaysWhatToGive) {
  try {
    ResolveSaveFile(std::nullopt);
    ADD_FAILURE() << "no place, yet a path";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "cannot tell where to keep preferences: set PARKING_GAME_STORE, XDG_DATA_HOME or "
                 "HOME, or give --store PATH");
  }
}

}  // namespace
}  // namespace app
