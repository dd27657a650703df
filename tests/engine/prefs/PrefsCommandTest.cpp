/*
 * Runs the preferences command on real store files and checks its exit code, its output and its
 * error text. The fixture saves five keys for the listing tests; the others build their own files.
 * An empty store is a success with an empty listing, while a missing file or one that is not a
 * database gives exit code 1, no output and a message naming the path. Several tests also compare
 * bytes and folder contents to show that the command changes nothing on disk.
 */
#include "app/PrefsCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "PrefsTestFolder.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::PreferenceStore;
using prefs_test::ReadBytes;
using prefs_test::RunSql;
using prefs_test::TempFolder;
using prefs_test::WriteBytes;

class PrefsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is destroyed when SetUp returns, which commits the values and closes the file
    // before the command runs. The keys are written out of order so that sorting has something to
    // do.
    auto [store, warning] = PreferenceStore::Open(file_);
    store.SetInt("Wheel12", 3);
    store.SetText("CurrentScene", "Levels");
    store.SetFloat("H3", 0.25f);
    store.SetFloat("Collapse0", 0.1f);
    store.SetText("Note", "two\nlines");
  }

  TempFolder folder_;
  // Built from folder_, so it must be declared after it.
  std::filesystem::path file_ = folder_ / "prefs.db";
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(PrefsCommandTest, PrintsEveryKeySortedWithItsType) {
  EXPECT_EQ(app::RunPrefsCommand(file_.string(), false, out_, err_), 0);
  // Columns are as wide as their longest entry plus two spaces: "CurrentScene" has 12 characters,
  // so types start after 14, and "float" makes the type column 7 wide. The line break in the note
  // is escaped, which keeps each key on one line.
  EXPECT_EQ(out_.str(),
            "Collapse0     float  0.1\n"
            "CurrentScene  text   \"Levels\"\n"
            "H3            float  0.25\n"
            "Note          text   \"two\\nlines\"\n"
            "Wheel12       int    3\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(PrefsCommandTest, PrintsJsonWithTheSameOrder) {
  EXPECT_EQ(app::RunPrefsCommand(file_.string(), true, out_, err_), 0);
  const auto list = nlohmann::json::parse(out_.str());
  ASSERT_TRUE(list.is_array());
  ASSERT_EQ(list.size(), 5u);
  // The number is compared as a double, so the command must write the short form 0.1; the float
  // widened to a double would be about 0.10000000149 and would not match.
  EXPECT_EQ(list[0], nlohmann::json({{"key", "Collapse0"}, {"type", "float"}, {"value", 0.1}}));
  EXPECT_EQ(list[0]["value"].get<float>(), 0.1f);
  EXPECT_EQ(list[1],
            nlohmann::json({{"key", "CurrentScene"}, {"type", "text"}, {"value", "Levels"}}));
  EXPECT_EQ(list[3]["value"], "two\nlines");
  EXPECT_EQ(list[4], nlohmann::json({{"key", "Wheel12"}, {"type", "int"}, {"value", 3}}));
}

TEST_F(PrefsCommandTest, EmptyStorePrintsNothingOrAnEmptyList) {
  TempFolder other;
  const auto empty = other / "prefs.db";
  // The returned store is dropped at once, leaving a file without any keys.
  PreferenceStore::Open(empty);
  EXPECT_EQ(app::RunPrefsCommand(empty.string(), false, out_, err_), 0);
  EXPECT_EQ(out_.str(), "");
  // Both runs share out_, so the JSON parses only because the first run printed nothing.
  EXPECT_EQ(app::RunPrefsCommand(empty.string(), true, out_, err_), 0);
  EXPECT_EQ(nlohmann::json::parse(out_.str()), nlohmann::json::array());
}

// What the game opens as an empty store is listed as one, and nothing is created beside it.
TEST_F(PrefsCommandTest, EmptyFileOrDatabaseWithoutTablesIsListedAsEmpty) {
  const auto noTables = folder_ / "no-tables.db";
  // Creating and dropping a table makes SQLite write a real database file that ends up with no
  // tables.
  RunSql(noTables, "CREATE TABLE t(x); DROP TABLE t;");
  const auto empty = folder_ / "empty.db";
  WriteBytes(empty, "");
  for (const auto& path : {empty, noTables}) {
    SCOPED_TRACE(path.string());
    const std::string before = ReadBytes(path);
    std::ostringstream out, err, json;
    EXPECT_EQ(app::RunPrefsCommand(path.string(), false, out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(app::RunPrefsCommand(path.string(), true, json, err), 0);
    EXPECT_EQ(json.str(), "[]\n");
    EXPECT_EQ(ReadBytes(path), before);
  }
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"empty.db", "no-tables.db", "prefs.db"}));
}

// The store never makes links: one whose target is not a database leads to some other
// program's file, not to a damaged store.
TEST_F(PrefsCommandTest, LinkToAFileThatIsNotAStoreIsNotAPreferencesStore) {
  const auto text = folder_ / "notes.txt";
  WriteBytes(text, "definitely not a database");
  const auto link = folder_ / "link.db";
  std::filesystem::create_symlink(text, link);
  std::ostringstream out, err;
  EXPECT_EQ(app::RunPrefsCommand(link.string(), false, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("file '" + link.string() + "' is not a preferences store"),
            std::string::npos)
      << err.str();
  // The message must not call the target damaged, since it is merely another kind of file.
  EXPECT_EQ(err.str().find("corrupt"), std::string::npos) << err.str();
  EXPECT_EQ(ReadBytes(text), "definitely not a database");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(PrefsCommandTest, DamagedOrMissingFileIsAnErrorThatLeavesTheFileAlone) {
  const auto broken = folder_ / "broken.db";
  WriteBytes(broken, "definitely not a database");
  const auto missing = folder_ / "missing.db";
  for (const auto& path : {broken, missing}) {
    SCOPED_TRACE(path.string());
    std::ostringstream out, err;
    EXPECT_EQ(app::RunPrefsCommand(path.string(), false, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(path.string()), std::string::npos) << err.str();
  }
  EXPECT_EQ(ReadBytes(broken), "definitely not a database");
  EXPECT_FALSE(std::filesystem::exists(missing));
  // Shows that the broken file was not moved aside and that no companion files were left.
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"broken.db", "prefs.db"}));
}

}  // namespace
