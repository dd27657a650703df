#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include "PrefsTestFolder.h"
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
  EXPECT_EQ(Preferences::GetInt("CurrentScene", -1), -1);
  EXPECT_EQ(Preferences::Commit(), std::nullopt);

  Preferences::ResetForTests();
  EXPECT_FALSE(Preferences::HasKey("Dollars"));
  EXPECT_EQ(Preferences::GetText("CurrentScene", "Levels"), "Levels");
}

TEST_F(PreferencesTest, ForwardsToTheAttachedStoreUntilDetached) {
  prefs_test::TempFolder folder;
  const auto file = folder / "prefs.db";
  Preferences::SetInt("Dollars", 1);
  {
    auto [store, warning] = PreferenceStore::Open(file);
    Preferences::Attach(&store);
    EXPECT_FALSE(Preferences::HasKey("Dollars"));
    Preferences::SetInt("Dollars", 300);
    Preferences::SetText("DailyRewardLastClaimTime", "now");
    Preferences::DeleteKey("DailyRewardLastClaimTime");
    EXPECT_EQ(store.GetInt("Dollars", 0), 300);
    EXPECT_EQ(Preferences::Commit(), std::nullopt);
    Preferences::Attach(nullptr);
    // Back on the in-memory store, which kept its own value.
    EXPECT_EQ(Preferences::GetInt("Dollars"), 1);
  }
  auto store = PreferenceStore::OpenReadOnly(file);
  EXPECT_EQ(store.GetInt("Dollars", 0), 300);
  EXPECT_FALSE(store.HasKey("DailyRewardLastClaimTime"));
}

}  // namespace
