/*
 * Opens store files that are damaged, foreign or unreadable and checks what becomes of them. Open
 * moves such a file aside under a name that tells the kind of trouble, warns, and starts an empty
 * store at the old path; OpenReadOnly throws and changes nothing on disk. One table of damage
 * cases drives both checks, each case in a folder of its own, with the file's bytes noted before
 * the store sees them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "PrefsTestFolder.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::PreferenceStoreError;
using prefs_test::ReadBytes;
using prefs_test::RunSql;
using prefs_test::TempFolder;
using prefs_test::WriteBytes;

// Enough entries to spread the file over many pages, so that cutting it in half loses some.
// Nothing is committed explicitly: callers count on the entries being in the file once the store
// goes out of scope.
void WriteStoreWithManyEntries(const fs::path& file) {
  auto [store, warning] = PreferenceStore::Open(file);
  for (int i = 0; i < 2000; ++i) store.SetText("Key" + std::to_string(i), std::string(40, 'x'));
}

// One way to spoil a store: `make` creates the bad file at the given path, and `asideWord` is the
// word expected after "prefs.db." in the name it is moved to.
struct DamageCase {
  std::string name;
  std::string asideWord;
  std::function<void(const fs::path&)> make;
};

std::vector<DamageCase> DamageCases() {
  return {
      {"garbage", "corrupt",
       [](const fs::path& file) { WriteBytes(file, std::string(3000, '\x5a') + "not sqlite"); }},
      {"sqlite header then garbage", "corrupt",
       [](const fs::path& file) {
         // The explicit length 16 keeps the header's closing zero byte, which a plain C string
         // would drop. With the filler the file is 4096 bytes long.
         WriteBytes(file, std::string("SQLite format 3\0", 16) + std::string(4080, '\xee'));
       }},
      {"truncated store", "corrupt",
       [](const fs::path& file) {
         WriteStoreWithManyEntries(file);
         const std::string bytes = ReadBytes(file);
         // The start of the file stays whole, so it still looks like a database; the extra 100
         // bytes make it end inside a page.
         WriteBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
       }},
      {"values table with other columns", "foreign",
       [](const fs::path& file) {
         // Table names and version match a real store, so only the columns give this one away.
         RunSql(file,
                "CREATE TABLE parking_game_prefs_schema(version INTEGER NOT NULL);"
                "INSERT INTO parking_game_prefs_schema VALUES(1);"
                "CREATE TABLE parking_game_prefs(name TEXT PRIMARY KEY, amount INTEGER);"
                "INSERT INTO parking_game_prefs VALUES('Dollars', 5000);");
       }},
      // Found by fuzzing: a header field out of range made reading fail with a plain error.
      {"header with an unsupported schema format", "corrupt",
       [](const fs::path& file) {
         // The temporary store is destroyed at the end of this statement, so the file is closed
         // before its bytes are read and changed.
         PreferenceStore::Open(file).store.SetInt("Dollars", 1);
         std::string bytes = ReadBytes(file);
         bytes[47] = 5;  // the schema format number, 1 to 4 in a sound file
         WriteBytes(file, bytes);
       }},
      // Found by fuzzing: a first page that lists no tables read as an empty store, and
      // writing to it then failed.
      {"first page listing no tables", "corrupt",
       [](const fs::path& file) {
         PreferenceStore::Open(file).store.SetInt("Dollars", 1);
         std::string bytes = ReadBytes(file);
         // The count is a two-byte number behind the 100-byte file header, so both bytes are
         // cleared.
         bytes[103] = bytes[104] = 0;  // the number of cells on the first page
         WriteBytes(file, bytes);
       }},
      {"foreign database", "foreign",
       [](const fs::path& file) {
         RunSql(file, "CREATE TABLE cars(name TEXT); INSERT INTO cars VALUES('a');");
       }},
      {"store of an unknown schema version", "foreign",
       [](const fs::path& file) {
         PreferenceStore::Open(file).store.SetInt("Dollars", 1);
         // The database itself is sound, which is why the case expects "foreign" and not
         // "corrupt".
         RunSql(file, "UPDATE parking_game_prefs_schema SET version = 2");
       }},
  };
}

// The files in `folder` that a damaged "prefs.db" was moved to, without their companions.
std::vector<fs::path> AsideFiles(const TempFolder& folder, const std::string& word) {
  std::vector<fs::path> found;
  for (const auto& name : folder.Names()) {
    // rfind limited to position 0 is a starts-with test. Companions are skipped so that one moved
    // store counts as one file, even when its log and index moved along.
    if (name.rfind("prefs.db." + word + "-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(folder / name);
    }
  }
  return found;
}

TEST(DamagedStoreFile, IsReportedMovedAsideUnchangedAndReplacedByAnEmptyStore) {
  for (const auto& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "prefs.db";
    c.make(file);
    // Must be read before Open, which puts a new store at this path.
    const std::string original = ReadBytes(file);

    auto [store, warning] = PreferenceStore::Open(file);
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find("'" + file.string() + "'"), std::string::npos) << *warning;
    EXPECT_TRUE(store.Entries().empty());

    const auto aside = AsideFiles(folder, c.asideWord);
    // Stops the test here on a wrong count, since aside[0] is used below.
    ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(folder.Names());
    EXPECT_NE(warning->find(aside[0].string()), std::string::npos) << *warning;
    EXPECT_EQ(ReadBytes(aside[0]), original);

    // The new store at the original path works and is recognised next time.
    store.SetInt("Dollars", 7);
    // Closing first puts the value in the file and lets go of it, so the reopening below sees what
    // a next start would.
    EXPECT_EQ(store.Close(), std::nullopt);
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened.warning, std::nullopt);
    EXPECT_EQ(reopened.store.GetInt("Dollars", 0), 7);
  }
}

TEST(DamagedStoreFile, SecondDamagedFileNeverReplacesTheFirstOneKeptAside) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  WriteBytes(file, "first broken file");
  EXPECT_TRUE(PreferenceStore::Open(file).warning.has_value());
  // The first Open left a fresh store here; it has to go before the second broken file takes its
  // place.
  fs::remove(file);
  WriteBytes(file, "second broken file");
  EXPECT_TRUE(PreferenceStore::Open(file).warning.has_value());

  const auto aside = AsideFiles(folder, "corrupt");
  ASSERT_EQ(aside.size(), 2u) << ::testing::PrintToString(folder.Names());
  std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
  // The names' order need not follow the order of the damage, so the contents are sorted before
  // comparing.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST(DamagedStoreFile, CompanionFilesTravelWithTheMovedFile) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  WriteBytes(file, "broken");
  WriteBytes(folder / "prefs.db-wal", "old log");
  WriteBytes(folder / "prefs.db-shm", "old index");

  auto [store, warning] = PreferenceStore::Open(file);
  ASSERT_TRUE(warning.has_value());
  const auto aside = AsideFiles(folder, "corrupt");
  ASSERT_EQ(aside.size(), 1u);
  // SQLite finds a log by the database's name plus "-wal", so the moved log must carry the new
  // name to stay usable with its file.
  EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "old log");
  // The index is derived from the log; reading may rebuild it, but it moves with the rest.
  EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
}

TEST(DamagedStoreFile, UnreadableFileIsMovedAside) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not stop root from reading";
  TempFolder folder;
  const auto file = folder / "prefs.db";
  PreferenceStore::Open(file).store.SetInt("Dollars", 1);
  // Permissions are taken away only after the store above has been written and closed.
  fs::permissions(file, fs::perms::none);

  auto [store, warning] = PreferenceStore::Open(file);
  ASSERT_TRUE(warning.has_value());
  EXPECT_NE(warning->find(file.string()), std::string::npos) << *warning;
  // Renaming needs rights on the folder, not on the file, so the move can succeed. The contents
  // are not compared because the file still cannot be read.
  EXPECT_EQ(AsideFiles(folder, "unreadable").size(), 1u);
  EXPECT_FALSE(store.HasKey("Dollars"));
}

TEST(DamagedStoreFile, OpenReadOnlyReportsTheFileAndLeavesItAsItIs) {
  for (const auto& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "prefs.db";
    c.make(file);
    const std::string original = ReadBytes(file);
    const auto names = folder.Names();

    try {
      PreferenceStore::OpenReadOnly(file);
      // Records the failure without leaving the test, so the checks on the untouched file still
      // run.
      ADD_FAILURE() << "no error";
    } catch (const PreferenceStoreError& error) {
      EXPECT_NE(std::string(error.what()).find("'" + file.string() + "'"), std::string::npos)
          << error.what();
    }
    EXPECT_EQ(ReadBytes(file), original);
    // Comparing the names also catches a log, index or moved copy left behind by the attempt.
    EXPECT_EQ(folder.Names(), names);
  }
}

TEST(DamagedStoreFile, OpenReadOnlyNeverCreatesAMissingFile) {
  TempFolder folder;
  const auto file = folder / "sub" / "prefs.db";
  EXPECT_THROW(
      {
        try {
          PreferenceStore::OpenReadOnly(file);
        } catch (const PreferenceStoreError& error) {
          EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
          // Thrown again so that the outer EXPECT_THROW can check the type after the message was
          // checked here.
          throw;
        }
      },
      PreferenceStoreError);
  // An empty folder shows that the missing parent "sub" was not created either.
  EXPECT_TRUE(folder.Names().empty());
}

TEST(DamagedStoreFile, AFolderInPlaceOfTheFileIsAnErrorNotMovedAside) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  fs::create_directory(file);
  EXPECT_THROW(PreferenceStore::Open(file), PreferenceStoreError);
  // The full list shows both that the folder kept its name and that nothing was put beside it.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.db"});
}

}  // namespace
