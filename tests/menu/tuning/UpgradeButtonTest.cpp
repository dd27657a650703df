// The upgrade buttons: levels and prices per car, the purchase mark, shortfalls, and the
// top level that no longer takes dollars.
#include "menu/tuning/TuningFixture.h"

namespace test {
namespace {

using engine::Preferences;

class UpgradeButtonTest : public TuningFixture {
 protected:
  // Clicks the button itself, which marks this upgrade as the current one. Nothing is charged
  // until Confirm follows.
  void Press(const std::string& key) { Get<engine::Button>(key + "Upgrade").Click(); }
  std::string Level(const std::string& key) {
    return Get<engine::Label>(key + "UpgradeLevel").text;
  }
  std::string Price(const std::string& key) {
    return Get<engine::Label>(key + "UpgradePrice").text;
  }
};

TEST_F(UpgradeButtonTest, ThreePurchasesCost900AndShowLevel3AtPrice1000) {
  SetBalance(1000);
  LoadGarage();
  Open("UpgradeWindow");
  for (const char* key : {"Engine", "Speed", "Brake"}) {
    EXPECT_EQ(Level(key), "0");
    EXPECT_EQ(Price(key), "100");
  }
  // Listening starts after loading, so the journal holds only what the purchases send.
  journal.Listen();
  for (int i = 0; i < 3; ++i) {
    Press("Engine");
    Confirm();
  }
  EXPECT_EQ(
      journal.Only("DollarsRemoved"),
      (std::vector<std::string>{"DollarsRemoved:100", "DollarsRemoved:300", "DollarsRemoved:500"}));
  EXPECT_EQ(Balance(), 100);
  EXPECT_EQ(Level("Engine"), "3");
  // The label shows the price of the next level: 100, 300 and 500 have been paid, 900 in all, and
  // the step from level 3 costs 1000.
  EXPECT_EQ(Price("Engine"), "1000");
  EXPECT_EQ(Preferences::GetInt("Engine0"), 3);
  EXPECT_EQ(Level("Speed"), "0");
  // The confirmations reach all three buttons; the ones not marked must not even write a level of
  // 0.
  EXPECT_FALSE(Preferences::HasKey("Speed0"));
  // The mark is not cleared by a purchase, which is what the next test builds on.
  EXPECT_EQ(Preferences::GetText("CurrentUpgrade"), "Engine");
}

TEST_F(UpgradeButtonTest, OnlyTheMarkedButtonChargesAndTheMarkOutlivesTheVisit) {
  SetBalance(1000);
  Preferences::SetText("CurrentUpgrade", "Speed");
  LoadGarage();
  Open("UpgradeWindow");
  Confirm();  // a confirmation nobody asked for this visit: the stored mark decides
  EXPECT_EQ(Balance(), 900);
  EXPECT_EQ(Level("Speed"), "1");
  EXPECT_EQ(Level("Engine"), "0");
  EXPECT_EQ(Level("Brake"), "0");
}

TEST_F(UpgradeButtonTest, AShortfallKeepsLevelPriceAndMark) {
  // One dollar less than the 1500 that the step from level 4 costs.
  SetBalance(1499);
  Preferences::SetInt("Brake0", 4);
  LoadGarage();
  Open("UpgradeWindow");
  EXPECT_EQ(Price("Brake"), "1500");
  Press("Brake");
  Confirm();
  EXPECT_EQ(Balance(), 1499);
  EXPECT_EQ(Level("Brake"), "4");
  EXPECT_EQ(Price("Brake"), "1500");
  EXPECT_EQ(Preferences::GetInt("Brake0"), 4);
  // The mark stays after a refusal, so a later confirmation would again be taken by this button.
  EXPECT_EQ(Preferences::GetText("CurrentUpgrade"), "Brake");
}

TEST_F(UpgradeButtonTest, LevelsArePerCar) {
  // Enough for a first level only. At car 0's level 2 the price would be 500, so the purchase
  // succeeds only if the price follows the car shown.
  SetBalance(100);
  Preferences::SetInt("Speed0", 2);
  LoadGarage();
  // Comes before opening the window, so the labels are filled for car 1.
  ShowCar(1);
  Open("UpgradeWindow");
  EXPECT_EQ(Level("Speed"), "0");
  Press("Speed");
  Confirm();
  EXPECT_EQ(Preferences::GetInt("Speed1"), 1);
  EXPECT_EQ(Preferences::GetInt("Speed0"), 2);
}

TEST_F(UpgradeButtonTest, AtTheTopLevelTheButtonShowsMaxAndTakesNoDollars) {
  SetBalance(20000);
  Preferences::SetInt("Engine0", 8);
  Preferences::SetInt("Brake0", 12);  // edited beyond the top: shown at the top
  LoadGarage();
  Open("UpgradeWindow");
  EXPECT_EQ(Level("Brake"), "9");
  EXPECT_EQ(Price("Brake"), "MAX");
  Press("Engine");
  Confirm();
  // The last step, from level 8 to 9, cost 5000.
  EXPECT_EQ(Balance(), 15000);
  EXPECT_EQ(Level("Engine"), "9");
  EXPECT_EQ(Price("Engine"), "MAX");
  EXPECT_FALSE(Get<engine::Button>("EngineUpgrade").interactable);

  journal.Listen();
  // Goes to the component and so past the engine button, whose interactable flag is already off.
  Get<Korvane::Menu::UpgradeButton>("EngineUpgrade").Click();  // even when reached directly
  // Engine is still the stored mark, so this confirmation does reach a button at the top level,
  // which has to refuse it by itself.
  Confirm();
  EXPECT_EQ(journal.Only("PurchaseConfirmation"), std::vector<std::string>{});
  EXPECT_EQ(journal.Only("DollarsRemoved"), std::vector<std::string>{});
  EXPECT_EQ(Balance(), 15000);
  EXPECT_EQ(Preferences::GetInt("Engine0"), 9);
}

}  // namespace
}  // namespace test
