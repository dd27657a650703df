/*
 * Covers the PNG file functions and the search for a font file, with the different ways they
 * report failure. WritePng returns a message or nothing, ReadPng returns either a surface or a
 * message, and FindFontFile throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "app/TempFolder.h"
#include "app/render/FontFile.h"
#include "app/render/PngFile.h"

namespace test {
namespace {

using app::render::Surface;

// Red and blue sit in opposite corners of a 3 x 2 picture, so swapped rows, columns or colour
// channels would change the bytes. The half-transparent green adds a value between 0 and 255.
TEST(PngFileTest, WritesThePixelsAndReadsThemBackTopRowFirst) {
  const app::TempFolder folder("render-png-");
  Surface surface(3, 2);
  surface.Clear({0, 0, 0, 1});
  surface.Blend(0, 0, {1, 0, 0, 1});
  surface.Blend(2, 1, {0, 0, 1, 1});
  surface.Blend(1, 0, {0, 1, 0, 0.5f});
  const auto file = folder.Path() / "shot.png";
  ASSERT_EQ(app::render::WritePng(surface, file), std::nullopt);

  const auto read = app::render::ReadPng(file);
  // The message is evaluated only when the check fails; on success the variant holds no string and
  // std::get would throw.
  ASSERT_TRUE(std::holds_alternative<Surface>(read)) << std::get<std::string>(read);
  const Surface& back = std::get<Surface>(read);
  EXPECT_EQ(back.Width(), 3);
  EXPECT_EQ(back.Height(), 2);
  EXPECT_EQ(back.Bytes(), surface.Bytes());
}

TEST(PngFileTest, FailuresSayWhy) {
  const app::TempFolder folder("render-png-");
  Surface surface(2, 2);
  const auto missingFolder = app::render::WritePng(surface, folder.Path() / "no" / "shot.png");
  ASSERT_TRUE(missingFolder);
  EXPECT_NE(missingFolder->find("no/shot.png"), std::string::npos) << *missingFolder;
  // A picture without pixels is refused with a message too.
  EXPECT_TRUE(app::render::WritePng(Surface(0, 0), folder.Path() / "empty.png"));

  // The file opens, but its bytes never reach the disk.
  const auto full = app::render::WritePng(surface, "/dev/full");
  ASSERT_TRUE(full) << "a write that cannot finish is reported";
  EXPECT_NE(full->find("/dev/full: No space left on device"), std::string::npos) << *full;

  // The temporary stream closes at the end of this statement, so the text is in the file before
  // ReadPng opens it.
  std::ofstream(folder.Path() / "text.png") << "not a picture";
  const auto read = app::render::ReadPng(folder.Path() / "text.png");
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_NE(std::get<std::string>(read).find("text.png"), std::string::npos);
}

TEST(FontFileTest, FindsTheFirstFontThatExistsAndNamesThePackageWhenNoneDoes) {
  const app::TempFolder folder("render-font-");
  const auto present = folder.Path() / "Present.ttf";
  std::ofstream(present) << "font";
  // The absent path comes first, so the search has to go on to the second. The file is no real
  // font, which shows that existence is enough.
  EXPECT_EQ(app::render::FindFontFile({folder.Path() / "Absent.ttf", present}), present);
  try {
    app::render::FindFontFile({folder.Path() / "Absent.ttf"});
    FAIL() << "no font was found, yet nothing was thrown";
  } catch (const app::render::FontMissing& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
    EXPECT_NE(message.find("Absent.ttf"), std::string::npos) << message;
  }
}

// Uses the default candidates, so the result depends on the fonts installed on the machine.
TEST(FontFileTest, ThisMachineHasTheFontTheBuildInstalls) {
  EXPECT_NO_THROW(app::render::FindFontFile());
}

}  // namespace
}  // namespace test
