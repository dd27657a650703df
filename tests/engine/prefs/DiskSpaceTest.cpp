// The store's use of a small disk: its write-ahead log is folded back into the file and
// cut short often enough that a long session of saving frames fits on a 2 MB memory disk,
// and a store that found the disk full saves again, and says so, once there is room.
#include <gtest/gtest.h>

#include <string>

#include "PrefsTestFolder.h"
#include "SmallDisk.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Preferences;
using engine::PreferenceStore;
using prefs_test::SmallDisk;
using prefs_test::TempFolder;

constexpr std::int64_t kTwoMegabytes = 2 * 1024 * 1024;

TEST(DiskSpace, FramesThatEachSaveOneIntAllSaveOnATwoMegabyteDisk) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  SmallDisk disk(kTwoMegabytes);
  {
    auto [store, warning] = PreferenceStore::Open(file);
    ASSERT_EQ(warning, std::nullopt);
    for (std::int32_t frame = 1; frame <= 1500; ++frame) {
      store.SetInt("Counter", frame);
      ASSERT_EQ(store.Commit(), std::nullopt) << "frame " << frame;
    }
    EXPECT_LE(disk.LargestLog(), 512 * 1024) << "the log grows with the session";
    EXPECT_EQ(store.Close(), std::nullopt);
  }
  EXPECT_EQ(PreferenceStore::OpenReadOnly(file).GetInt("Counter", 0), 1500);
}

TEST(DiskSpace, AStoreThatFoundTheDiskFullSavesAgainOnceThereIsRoom) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  SmallDisk disk(kTwoMegabytes);
  auto [store, warning] = PreferenceStore::Open(file);
  Preferences::Attach(&store);
  engine::Log::Clear();
  // Each frame saves a value of its own, so the store keeps growing. Commit() waits for
  // the writer, so each frame hears how the one before it went.
  const std::string page(8 * 1024, 'x');
  int failures = 0;
  const auto frame = [&](int number) {
    Preferences::SetText("Note" + std::to_string(number), page);
    if (Preferences::Commit()) ++failures;
    store.Commit();
  };
  for (int number = 0; number < 5; ++number) frame(number);
  EXPECT_EQ(failures, 0);

  disk.SetRoom(disk.Used());  // another program filled the disk
  for (int number = 5; number < 15; ++number) frame(number);
  EXPECT_EQ(failures, 1) << "one warning for the run of failed frames";

  disk.SetRoom(kTwoMegabytes);  // and removed its file
  for (int number = 15; number < 20; ++number) frame(number);
  EXPECT_EQ(failures, 1);
  bool savedAgain = false;
  for (const auto& line : engine::Log::Lines())
    savedAgain = savedAgain || line.text == "preferences are saved again";
  EXPECT_TRUE(savedAgain);
  Preferences::Attach(nullptr);
  EXPECT_EQ(store.Close(), std::nullopt);

  const auto saved = PreferenceStore::OpenReadOnly(file);
  for (int number = 0; number < 20; ++number)
    EXPECT_EQ(saved.GetText("Note" + std::to_string(number), ""), page) << "Note" << number;
}

}  // namespace
