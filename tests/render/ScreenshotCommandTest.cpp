/*
 * Runs short scripts that take screenshots and check them, then looks at the exit status and the
 * error text. Status 0 means everything held, 1 that an expectation failed, and 2 that a command
 * could not be carried out. Errors carry the number of the script line, which the tests use to
 * tell which command failed. Pictures and scripts share the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <variant>

#include "ScriptRun.h"
#include "app/TempFolder.h"
#include "app/render/PngFile.h"

namespace test {
namespace {

class ScreenshotCommandTest : public ::testing::Test {
 protected:
  ScriptRun Run(const std::string& script, app::ScreenSize size = {}) {
    return RunScript(folder_.Path(), script, size);
  }
  // Scripts take file names as text, so this gives the full path inside the temporary folder as a
  // string.
  std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }

  app::TempFolder folder_{"render-screenshot-"};
};

TEST_F(ScreenshotCommandTest, WritesAPictureOfTheRunsSizeFromTheStartUpScene) {
  // Nothing here creates the shots folder, so the screenshot command has to; WritePng by itself
  // fails when the folder is missing.
  const auto run = Run("wait 0.5\nscreenshot " + File("shots/start.png") +
                           "\nexpect screenshot-not-blank " + File("shots/start.png") + "\n",
                       {320, 200});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto read = app::render::ReadPng(File("shots/start.png"));
  ASSERT_TRUE(std::holds_alternative<app::render::Surface>(read));
  EXPECT_EQ(std::get<app::render::Surface>(read).Width(), 320);
  EXPECT_EQ(std::get<app::render::Surface>(read).Height(), 200);
}

TEST_F(ScreenshotCommandTest, AScreenshotThatCannotBeWrittenInFullStopsTheRun) {
  const auto run = Run("screenshot /dev/full\nprint \"after\"\n", {64, 36});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(":1: cannot write /dev/full: No space left on device"), std::string::npos)
      << run.err;
  // The print on the second line must leave no output, which proves that the run ended at the
  // failed write.
  EXPECT_EQ(run.out.find("after"), std::string::npos);
}

TEST_F(ScreenshotCommandTest, PixelChecksPassOnTheRightColourAndFailWithWhatWasThere) {
  // The start-up screen's backdrop, a near-black blue, shows in its lower-left corner.
  const std::string shot = File("start.png");
  const auto run = Run("screenshot " + shot + "\nexpect pixel " + shot + " 40 40 15 18 26\n" +
                       "expect pixel-in " + shot + " Background 0.1 0.1 15 18 26 4\n" +
                       "expect pixel " + shot + " 40 40 255 255 255\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(":4: expected pixel 40 40 of"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("255 255 255 (within 8) got 15 18 26"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(":2:"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(":3:"), std::string::npos) << run.err;
}

TEST_F(ScreenshotCommandTest, OnlyAPictureOfOneFlatColourIsBlank) {
  struct Case {
    const char* what;
    engine::Color odd;  // of one pixel in a dark grey picture
    int status;
  };
  // On the 0..255 scale the grey is 51. A red of 0.22 is about 56, only 5 away, and still counts
  // as flat; a blue of 0.6 is 153, which is 102 away, so that single pixel makes the picture pass.
  const Case cases[] = {{"flat", {0.2f, 0.2f, 0.2f, 1}, 1},
                        {"within the tolerance", {0.22f, 0.2f, 0.2f, 1}, 1},
                        {"one pixel apart", {0.2f, 0.2f, 0.6f, 1}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::render::Surface picture(64, 64);
    picture.Clear({0.2f, 0.2f, 0.2f, 1});
    // The odd pixel is the very last one, so a check that stopped early would miss it. Its alpha
    // of 1 replaces the grey completely.
    picture.Blend(63, 63, c.odd);
    ASSERT_EQ(app::render::WritePng(picture, File("picture.png")), std::nullopt);
    const auto run = Run("expect screenshot-not-blank " + File("picture.png") + "\n");
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status) {
      EXPECT_NE(run.err.find("got one flat colour"), std::string::npos) << run.err;
    }
  }
}

TEST_F(ScreenshotCommandTest, FaultsOfTheScriptStopTheRun) {
  struct Case {
    std::string line, message;
  };
  // Each entry is a whole script, and most take a screenshot first so that the picture exists and
  // only the second line is at fault. The values sit just past a limit, like channel 256, or far
  // beyond it: 1e39 exceeds even the largest float, about 3.4e38.
  const Case cases[] = {
      {"screenshot", "too few arguments"},
      {"expect pixel " + File("none.png") + " 1 1 0 0 0", "cannot read"},
      {"screenshot " + File("a.png") + "\nexpect pixel " + File("a.png") + " 1 1 0 0 256",
       "is not a channel of 0..255"},
      {"screenshot " + File("a.png") + "\nexpect pixel " + File("a.png") + " 5000 1 0 0 0",
       "lies outside the 1280x720 picture"},
      {"screenshot " + File("a.png") + "\nexpect pixel " + File("a.png") + " 1 1 0 0 0 -1",
       "a tolerance cannot be negative"},
      // Far outside: the coordinate fits no int, and must not be turned into one.
      {"screenshot " + File("a.png") + "\nexpect pixel " + File("a.png") + " 0 1e30 0 0 0",
       "lies outside the 1280x720 picture"},
      {"screenshot " + File("a.png") + "\nexpect pixel " + File("a.png") + " -1e30 0 0 0 0",
       "lies outside the 1280x720 picture"},
      {"screenshot " + File("a.png") + "\nexpect pixel-in " + File("a.png") +
           " Background 1e39 0.5 0 0 0",
       "lies outside the 1280x720 picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // No size is given, so the pictures have the default 1280x720 that the messages name.
    const auto run = Run(c.line + "\n");
    // These are faults in the script itself, so the status is 2, not the 1 of an expectation that
    // was checked and failed.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace test
