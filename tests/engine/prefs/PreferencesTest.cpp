/*
 * Exercises the static preferences calls with and without an attached store. On their own they use
 * an in-memory store; attaching a store redirects them to it, and attaching null brings the
 * in-memory one back. This state belongs to the whole process, so the fixture resets it around
 * each test. A read of the wrong type gives the fallback and logs a warning, which the last test
 * collects from the log.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include "PrefsTestFolder.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Preferences;
using engine::PreferenceStore;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::ResetForTests(); }
  void TearDown() override { Preferences::ResetForTests(); }
};

TEST_F(PreferencesTest, WorksWithoutSetUpAndResetEmptiesIt) {
  EXPECT_EQ(Preferences::GetInt("LevelID"), 0);
  EXPECT_EQ(Preferences::GetInt("LevelID", 1), 1);
  Preferences::SetInt("Dollars", 50);
  Preferences::SetFloat("H3", 0.5f);
  Preferences::SetText("CurrentScene", "City");
  EXPECT_EQ(Preferences::GetInt("Dollars"), 50);
  EXPECT_EQ(Preferences::GetFloat("H3"), 0.5f);
  EXPECT_EQ(Preferences::GetText("CurrentScene", "Levels"), "City");
  // The key exists but holds text, so an int read gives the fallback.
  EXPECT_EQ(Preferences::GetInt("CurrentScene", -1), -1);
  EXPECT_EQ(Preferences::Commit(), std::nullopt);

  Preferences::ResetForTests();
  EXPECT_FALSE(Preferences::HasKey("Dollars"));
  EXPECT_EQ(Preferences::GetText("CurrentScene", "Levels"), "Levels");
}

TEST_F(PreferencesTest, ForwardsToTheAttachedStoreUntilDetached) {
  prefs_test::TempFolder folder;
  const auto file = folder / "prefs.db";
  // Goes to the in-memory store, so the checks below can tell the two stores apart: 1 there, 300
  // in the attached one.
  Preferences::SetInt("Dollars", 1);
  {
    auto [store, warning] = PreferenceStore::Open(file);
    Preferences::Attach(&store);
    // Attaching copies nothing over from the in-memory store.
    EXPECT_FALSE(Preferences::HasKey("Dollars"));
    Preferences::SetInt("Dollars", 300);
    Preferences::SetText("DailyRewardLastClaimTime", "now");
    Preferences::DeleteKey("DailyRewardLastClaimTime");
    EXPECT_EQ(store.GetInt("Dollars", 0), 300);
    EXPECT_EQ(Preferences::Commit(), std::nullopt);
    // Must come before the scope ends, because the attached pointer refers to a store that is
    // destroyed there.
    Preferences::Attach(nullptr);
    // Back on the in-memory store, which kept its own value.
    EXPECT_EQ(Preferences::GetInt("Dollars"), 1);
  }
  auto store = PreferenceStore::OpenReadOnly(file);
  EXPECT_EQ(store.GetInt("Dollars", 0), 300);
  EXPECT_FALSE(store.HasKey("DailyRewardLastClaimTime"));
}

std::vector<std::string> Warnings() {
  std::vector<std::string> warnings;
  for (const auto& line : engine::Log::Lines())
    if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
  return warnings;
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsMissingWithOneWarningPerKey) {
  PreferenceStore store;
  store.SetText("BoughtCar1", "1");
  store.SetText("Dollars", "5000");
  store.SetFloat("H3", 0.5f);
  Preferences::Attach(&store);
  // Drops earlier lines so that only the reads below are counted.
  engine::Log::Clear();

  EXPECT_EQ(Preferences::GetInt("BoughtCar1"), 0);
  // The second mismatched read of this key must stay silent: four mismatched reads over three keys
  // give three warnings.
  EXPECT_EQ(Preferences::GetInt("BoughtCar1", 7), 7);
  EXPECT_EQ(Preferences::GetInt("Dollars"), 0);
  EXPECT_EQ(Preferences::GetText("H3", "none"), "none");
  // Right types and missing keys are not worth a word.
  EXPECT_EQ(Preferences::GetText("BoughtCar1"), "1");
  EXPECT_EQ(Preferences::GetFloat("H3"), 0.5f);
  EXPECT_EQ(Preferences::GetInt("BoughtCar2"), 0);

  const auto warnings = Warnings();
  ASSERT_EQ(warnings.size(), 3u) << ::testing::PrintToString(warnings);
  for (const auto& [key, stored, wanted] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"'BoughtCar1'", "text", "int"},
           {"'Dollars'", "text", "int"},
           {"'H3'", "float", "text"}}) {
    // Searches by quoted key, so the order of the warnings does not matter.
    const auto found = std::ranges::find_if(
        warnings, [&](const std::string& w) { return w.find(key) != std::string::npos; });
    // Ends the test before the iterator is dereferenced if no warning names the key.
    ASSERT_NE(found, warnings.end()) << key;
    EXPECT_NE(found->find("saved as " + stored), std::string::npos) << *found;
    EXPECT_NE(found->find("read as " + wanted), std::string::npos) << *found;
  }
  engine::Log::Clear();
}

}  // namespace
