/*
 * Drives the preference store through its public calls, in memory and on files in throwaway
 * folders. A shared list of edge values is written by one helper and checked by another, so
 * in-memory, reopened and read-only stores all face the same data. Most file tests write inside an
 * inner scope and open the path again after it: leaving the scope destroys the first store, so
 * what the second one returns must come from disk. The others cover deletion, closing, entry
 * order, a commit blocked by a second SQLite connection, and writes refused by a read-only store.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>

#include "PrefsTestFolder.h"

namespace {

using engine::PreferenceStore;
using engine::PrefValue;
using prefs_test::TempFolder;

// The alternative held by the variant decides which setter writes the case and which getter must
// return it.
struct StoredCase {
  std::string key;
  PrefValue value;
};

// Values at the edges of each type, and keys that would break SQL built from text.
std::vector<StoredCase> EdgeCases() {
  // Keys must stay distinct, because the reopen test compares the length of this list with the
  // number of stored entries. The explicit length 13 keeps the text after the embedded zero byte
  // (3 + 1 + 3 + 1 + 5); without it the string would stop at "two". The Unicode literal is split
  // before the "e" because a hex escape would otherwise swallow that letter as another digit.
  return {
      {"Dollars", std::int32_t{0}},
      {"Min", std::numeric_limits<std::int32_t>::min()},
      {"Max", std::numeric_limits<std::int32_t>::max()},
      {"Minus", std::int32_t{-1}},
      {"Tenth", 0.1f},
      {"Tiny", 1e-38f},
      {"Denormal", std::numeric_limits<float>::denorm_min()},
      {"NegZero", -0.0f},
      {"Huge", std::numeric_limits<float>::max()},
      {"NegInf", -std::numeric_limits<float>::infinity()},
      {"NaNPayload", std::bit_cast<float>(0x7fc12345u)},
      {"Empty", std::string()},
      {"CurrentScene", std::string("Levels")},
      {"Unicode", std::string("Gr\xc3\xb6\xc3\x9f"
                              "e \xe2\x9c\x93")},
      {"Lines", std::string("one\ntwo\0three", 13)},
      {"", std::string("empty key")},
      {"x'); DROP TABLE parking_game_prefs;--", std::int32_t{7}},
      {"Wheel12", std::int32_t{14}},
  };
}

// get_if gives null for an alternative the variant does not hold, so at most one of the three
// setters runs for a case.
void Store(PreferenceStore& store, const StoredCase& c) {
  if (auto* number = std::get_if<std::int32_t>(&c.value)) store.SetInt(c.key, *number);
  if (auto* real = std::get_if<float>(&c.value)) store.SetFloat(c.key, *real);
  if (auto* text = std::get_if<std::string>(&c.value)) store.SetText(c.key, *text);
}

// Each getter returns the stored value for its own type and the fallback for the others.
void ExpectReadsBack(const PreferenceStore& store, const StoredCase& c) {
  SCOPED_TRACE("key '" + c.key + "'");
  EXPECT_TRUE(store.HasKey(c.key));
  // The fallbacks must differ from every value in the edge list, or a getter that wrongly gave up
  // would still pass.
  const std::int32_t intFallback = 12345;
  const float floatFallback = 98.5f;
  const std::string textFallback = "fallback";
  if (auto* number = std::get_if<std::int32_t>(&c.value)) {
    EXPECT_EQ(store.GetInt(c.key, intFallback), *number);
  } else {
    EXPECT_EQ(store.GetInt(c.key, intFallback), intFallback);
  }
  if (auto* real = std::get_if<float>(&c.value)) {
    // Compares bits, not numbers: a NaN never equals itself, and -0.0 equals 0.0, so a plain
    // comparison would fail on the first and miss a lost sign on the second.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(c.key, floatFallback)),
              std::bit_cast<std::uint32_t>(*real));
  } else {
    EXPECT_EQ(store.GetFloat(c.key, floatFallback), floatFallback);
  }
  if (auto* text = std::get_if<std::string>(&c.value)) {
    EXPECT_EQ(store.GetText(c.key, textFallback), *text);
  } else {
    EXPECT_EQ(store.GetText(c.key, textFallback), textFallback);
  }
}

TEST(PreferenceStore, MissingKeysGiveTheFallback) {
  PreferenceStore store;
  EXPECT_FALSE(store.HasKey("LevelID"));
  EXPECT_EQ(store.GetInt("LevelID", 1), 1);
  EXPECT_EQ(store.GetFloat("Minutes0", 2.5f), 2.5f);
  EXPECT_EQ(store.GetText("CurrentScene", "Levels"), "Levels");
}

TEST(PreferenceStore, InMemoryStoreReadsBackEveryTypeAndRefusesOtherTypes) {
  PreferenceStore store;
  for (const auto& c : EdgeCases()) Store(store, c);
  for (const auto& c : EdgeCases()) ExpectReadsBack(store, c);
  EXPECT_EQ(store.Commit(), std::nullopt);
}

TEST(PreferenceStore, FileStoreKeepsEveryValueExactlyAcrossReopen) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  {
    auto [store, warning] = PreferenceStore::Open(file);
    EXPECT_EQ(warning, std::nullopt);
    for (const auto& c : EdgeCases()) Store(store, c);
    // Reads see the writes before any commit.
    for (const auto& c : EdgeCases()) ExpectReadsBack(store, c);
    EXPECT_EQ(store.Commit(), std::nullopt);
  }
  auto [reopened, warning] = PreferenceStore::Open(file);
  EXPECT_EQ(warning, std::nullopt);
  // Catches extra rows, which the key-by-key checks below would not notice.
  EXPECT_EQ(reopened.Entries().size(), EdgeCases().size());
  for (const auto& c : EdgeCases()) ExpectReadsBack(reopened, c);
  // Opens a new read-only store for each case while the writable one is still open, so both kinds
  // must be able to use the file together.
  for (const auto& c : EdgeCases()) ExpectReadsBack(PreferenceStore::OpenReadOnly(file), c);
}

TEST(PreferenceStore, AKeyTakesTheTypeOfItsLastWrite) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  {
    auto [store, warning] = PreferenceStore::Open(file);
    store.SetInt("Glass0", 1);
    // Puts the int in the file first, so the float has to replace a saved value of another type
    // and not merely a pending one. The float itself is saved when the scope ends.
    store.Commit();
    store.SetFloat("Glass0", 0.75f);
    EXPECT_EQ(store.GetInt("Glass0", -1), -1);
    EXPECT_EQ(store.GetFloat("Glass0", -1), 0.75f);
  }
  auto [store, warning] = PreferenceStore::Open(file);
  EXPECT_EQ(store.GetInt("Glass0", -1), -1);
  EXPECT_EQ(store.GetFloat("Glass0", -1), 0.75f);
}

TEST(PreferenceStore, DeletesAndHasKeyPersistAcrossReopen) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  {
    auto [store, warning] = PreferenceStore::Open(file);
    store.SetText("DailyRewardLastClaimTime", "5/1/2024 9:30:00 AM");
    store.SetInt("DailyRewardStreak", 3);
    store.SetInt("Recreated", 1);
    store.Commit();

    // Changes to one key must apply in order within a single commit: "Recreated" is deleted and
    // then set, so it ends as 2, while "Transient" is set and then deleted, so it ends absent.
    // Deleting a key that was never written must be harmless.
    store.DeleteKey("DailyRewardLastClaimTime");
    store.DeleteKey("NeverWritten");
    store.DeleteKey("Recreated");
    store.SetInt("Recreated", 2);
    store.SetInt("Transient", 1);
    store.DeleteKey("Transient");
    EXPECT_FALSE(store.HasKey("DailyRewardLastClaimTime"));
    EXPECT_EQ(store.GetText("DailyRewardLastClaimTime", "none"), "none");
    store.Commit();
  }
  auto [store, warning] = PreferenceStore::Open(file);
  EXPECT_FALSE(store.HasKey("DailyRewardLastClaimTime"));
  EXPECT_FALSE(store.HasKey("NeverWritten"));
  EXPECT_FALSE(store.HasKey("Transient"));
  EXPECT_TRUE(store.HasKey("DailyRewardStreak"));
  EXPECT_EQ(store.GetInt("Recreated", 0), 2);
}

TEST(PreferenceStore, DestroyingAndClosingCommitPendingChanges) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  {
    auto [store, warning] = PreferenceStore::Open(file);
    // No commit follows, so only the destructor can have saved this value.
    store.SetInt("FromDestructor", 1);
  }
  {
    auto [store, warning] = PreferenceStore::Open(file);
    store.SetInt("FromClose", 2);
    EXPECT_EQ(store.Close(), std::nullopt);
    // After closing the store keeps working in memory only.
    store.SetInt("AfterClose", 3);
    EXPECT_EQ(store.GetInt("AfterClose", 0), 3);
  }
  auto [store, warning] = PreferenceStore::Open(file);
  EXPECT_EQ(store.GetInt("FromDestructor", 0), 1);
  EXPECT_EQ(store.GetInt("FromClose", 0), 2);
  EXPECT_FALSE(store.HasKey("AfterClose"));
}

TEST(PreferenceStore, EntriesAreSortedByKeyWithTheirTypes) {
  PreferenceStore store;
  // Written in an order that differs from the key order, so entries returned in insertion order
  // would fail.
  store.SetInt("Wheel3", 2);
  store.SetText("CurrentScene", "City");
  store.SetFloat("H3", 0.5f);
  const auto entries = store.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "CurrentScene");
  EXPECT_EQ(entries[0].value, PrefValue(std::string("City")));
  EXPECT_EQ(entries[1].key, "H3");
  EXPECT_EQ(engine::TypeOf(entries[1].value), engine::PrefType::Float);
  EXPECT_EQ(entries[2].key, "Wheel3");
  EXPECT_EQ(entries[2].value, PrefValue(std::int32_t{2}));
}

TEST(PreferenceStore, OpenCreatesMissingFoldersAndUsesWriteAheadLogging) {
  TempFolder folder;
  // Neither "a" nor "b" exists yet.
  const auto file = folder / "a" / "b" / "prefs.db";
  {
    auto [store, warning] = PreferenceStore::Open(file);
    EXPECT_EQ(warning, std::nullopt);
  }
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  // Bytes 18 and 19 of the header are 2 for a database in WAL mode.
  const std::string header = prefs_test::ReadBytes(file).substr(0, 20);
  // Stops the test before the indexing below if the file is shorter than that.
  ASSERT_EQ(header.size(), 20u);
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
}

TEST(PreferenceStore, AFailedCommitKeepsItsChangesForTheNextCommit) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  auto [store, warning] = PreferenceStore::Open(file);
  store.SetInt("Dollars", 100);
  store.Commit();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Takes SQLite's write lock at once on a second connection, so the store's next commit cannot
  // get it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("Dollars", 250);
  const auto error = store.Commit();
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
  // The failed commit must not roll the value in memory back to 100.
  EXPECT_EQ(store.GetInt("Dollars", 0), 250);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Nothing is set between the two commits, so the 250 that reaches the file can only be the
  // change kept from the failed one.
  EXPECT_EQ(store.Commit(), std::nullopt);
  EXPECT_EQ(PreferenceStore::OpenReadOnly(file).GetInt("Dollars", 0), 250);
}

TEST(PreferenceStore, ReadOnlyStoreRefusesWrites) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  // The temporary store is destroyed at the end of this statement, which commits the 5 and closes
  // the file before the read-only open.
  PreferenceStore::Open(file).store.SetInt("Dollars", 5);
  auto store = PreferenceStore::OpenReadOnly(file);
  EXPECT_EQ(store.GetInt("Dollars", 0), 5);
  EXPECT_THROW(store.SetInt("Dollars", 6), std::logic_error);
  EXPECT_THROW(store.DeleteKey("Dollars"), std::logic_error);
  EXPECT_EQ(PreferenceStore::OpenReadOnly(file).GetInt("Dollars", 0), 5);
  // Reading a cleanly closed store creates none of SQLite's companion files.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.db"});
}

}  // namespace
