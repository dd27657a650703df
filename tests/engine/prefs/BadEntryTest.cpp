// A store file whose tables are ours but some of whose rows cannot be read keeps every
// other value; the bad rows are reported by key, and the file as it was is kept aside.
#include <gtest/gtest.h>

#include <sstream>

#include "PrefsTestFolder.h"
#include "app/PrefsCommand.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using prefs_test::ReadBytes;
using prefs_test::RunSql;
using prefs_test::TempFolder;

struct BadRow {
  std::string name;
  std::string sql;     // turns the good Dollars row into a bad one
  std::string key;     // the key the warning names
  std::string reason;  // part of the reason it gives
};

std::vector<BadRow> BadRows() {
  const std::string update = "UPDATE parking_game_prefs SET ";
  return {
      {"int out of range", update + "value = 4294967296 WHERE key = 'Dollars'", "Dollars",
       "out of range"},
      {"int below range", update + "value = -2147483649 WHERE key = 'Dollars'", "Dollars",
       "out of range"},
      {"int holding text", update + "value = 'abc' WHERE key = 'Dollars'", "Dollars",
       "not a whole number"},
      {"unknown type", update + "type = 'bool' WHERE key = 'Dollars'", "Dollars",
       "unknown type 'bool'"},
      {"float stored as a real", update + "type = 'float', value = 1.5 WHERE key = 'Dollars'",
       "Dollars", "float"},
      {"text holding a number", update + "type = 'text', value = 12 WHERE key = 'Dollars'",
       "Dollars", "text"},
      {"key that is not text", update + "key = x'00ff' WHERE key = 'Dollars'", "\\x00\\xff",
       "key is not text"},
  };
}

// The store a player has after some play: the row under test plus values that must survive.
void WriteProgress(const fs::path& file) {
  auto [store, warning] = PreferenceStore::Open(file);
  store.SetInt("Dollars", 5000);
  store.SetInt("BoughtCar1", 1);
  store.SetFloat("H3", 0.25f);
  store.SetText("CurrentScene", "Levels");
}

void ExpectProgressKept(const PreferenceStore& store) {
  EXPECT_FALSE(store.HasKey("Dollars"));
  EXPECT_EQ(store.GetInt("BoughtCar1", 0), 1);
  EXPECT_EQ(store.GetFloat("H3", 0), 0.25f);
  EXPECT_EQ(store.GetText("CurrentScene", ""), "Levels");
}

std::vector<fs::path> KeptAside(const TempFolder& folder) {
  std::vector<fs::path> found;
  for (const auto& name : folder.Names()) {
    if (name.starts_with("prefs.db.") && !name.ends_with("-wal") && !name.ends_with("-shm"))
      found.push_back(folder / name);
  }
  return found;
}

TEST(BadEntry, OnlyTheBadRowIsDroppedAndTheFileAsItWasIsKeptAside) {
  for (const auto& row : BadRows()) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const auto file = folder / "prefs.db";
    WriteProgress(file);
    RunSql(file, row.sql + "; PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string original = ReadBytes(file);

    {
      auto [store, warning] = PreferenceStore::Open(file);
      ASSERT_TRUE(warning.has_value());
      EXPECT_NE(warning->find("'" + row.key + "'"), std::string::npos) << *warning;
      EXPECT_NE(warning->find(row.reason), std::string::npos) << *warning;
      ExpectProgressKept(store);

      const auto aside = KeptAside(folder);
      ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(folder.Names());
      EXPECT_EQ(ReadBytes(aside[0]), original);
      EXPECT_NE(warning->find(aside[0].string()), std::string::npos) << *warning;
    }
    // The kept values were written back: the next start finds a sound store.
    auto [reopened, warning] = PreferenceStore::Open(file);
    EXPECT_EQ(warning, std::nullopt);
    ExpectProgressKept(reopened);
    EXPECT_EQ(KeptAside(folder).size(), 1u);
  }
}

TEST(BadEntry, ReadingToolListsTheGoodRowsAndNamesTheBadOneWithoutTouchingTheFile) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  WriteProgress(file);
  RunSql(file, BadRows()[0].sql);
  const auto names = folder.Names();
  const std::string original = ReadBytes(file);

  std::ostringstream out, err;
  EXPECT_EQ(app::RunPrefsCommand(file.string(), false, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("BoughtCar1"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("Dollars"), std::string::npos) << out.str();
  EXPECT_NE(err.str().find("'Dollars'"), std::string::npos) << err.str();
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(ReadBytes(file), original);
}

}  // namespace
