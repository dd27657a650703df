/*
 * Drives the wallet through its request channels and checks three results together: the stored
 * balance, the label texts and the order of the raises. A test first seeds the balance in
 * Preferences, then lets the journal listen, then loads the wallet scene, since the wallet
 * announces its balance as it starts. Where only the answers to a request matter, the journal is
 * cleared after loading. The balance passes between scenes through Preferences alone.
 */
#include "src/menu/Currency.h"

#include <limits>

#include "menu/MenuFixture.h"
#include "src/menu/CurrencyText.h"

namespace test {
namespace {

using Korvane::Menu::Currency;
using Korvane::Menu::CurrencyEvents;
using Korvane::Menu::CurrencyText;

// The ends of the balance range, named so that the saturation cases can be written as distances
// from them.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class CurrencyTest : public MenuFixture {
 protected:
  // A wallet and two balance labels, started with one frame.
  void LoadWallet(const std::string& scene = "Wallet") {
    // The builder captures `this` only to keep the lambda inside the fixture; the objects it makes
    // belong to the scene. Both labels start as "unset", so a later "0" proves that CurrencyText
    // wrote it.
    Load(scene, [this](engine::Scene& built) {
      engine::SceneObject& canvas = built.CreateRoot("Canvas");
      for (const char* name : {"Balance", "OtherBalance"}) {
        engine::SceneObject& object = canvas.AddChild(name);
        object.AddComponent<engine::Label>().text = "unset";
        object.AddComponent<CurrencyText>();
      }
      built.CreateRoot("Wallet").AddComponent<Currency>();
    });
    Frames(1);
  }
  std::string LabelText(const std::string& name) const {
    return engine::SceneManager::Active()->Find(name)->GetComponent<engine::Label>()->text;
  }
  // The unusual fallback keeps a missing key from passing for a stored zero.
  static int Stored() { return engine::Preferences::GetInt(Currency::DollarsPref, -12345); }
};

TEST_F(CurrencyTest, EmptyStoreShowsZeroFromTheFirstFrame) {
  journal.Listen();
  LoadWallet();
  EXPECT_EQ(LabelText("Balance"), "0");
  EXPECT_EQ(LabelText("OtherBalance"), "0");
  // There is one entry although two labels are updated: the wallet raises the channel once and
  // both labels hear that raise.
  EXPECT_EQ(journal.entries, std::vector<std::string>{"DollarsChanged:0"});
  EXPECT_FALSE(engine::Preferences::HasKey(Currency::DollarsPref)) << "reading stores nothing";
}

TEST_F(CurrencyTest, ChargingExactlyTheBalanceLeavesZeroAndAnnouncesItBeforeSuccess) {
  engine::Preferences::SetInt(Currency::DollarsPref, 250);
  journal.Listen();  // before the wallet, so a request is recorded before its answers
  LoadWallet();
  // Drops the DollarsChanged:250 recorded at load, leaving the request and its answers.
  journal.Clear();
  CurrencyEvents::SendDollarsRemoved(250);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(LabelText("Balance"), "0");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"DollarsRemoved:250", "DollarsChanged:0",
                                                       "DollarsSuccesfull"}));
}

TEST_F(CurrencyTest, ChargingOneDollarTooManyOnlyReportsTheShortfall) {
  engine::Preferences::SetInt(Currency::DollarsPref, 249);
  journal.Listen();  // before the wallet, so a request is recorded before its answers
  LoadWallet();
  journal.Clear();
  CurrencyEvents::SendDollarsRemoved(250);
  // With 249 against a price of 250 nothing is written and no DollarsChanged is raised, so the
  // labels keep the text they got at load.
  EXPECT_EQ(Stored(), 249);
  EXPECT_EQ(LabelText("Balance"), "249");
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"DollarsRemoved:250", "DollarsDeficient"}));
}

TEST_F(CurrencyTest, AddingZeroStillAnnouncesTheBalanceToEveryLabel) {
  engine::Preferences::SetInt(Currency::DollarsPref, 12500);
  journal.Listen();
  LoadWallet();
  journal.Clear();
  CurrencyEvents::SendDollarsAdded(0);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"DollarsAdded:0", "DollarsChanged:12500"}));
  // Adding has no lower limit at zero: 12500 - 12600 leaves -100, and both labels show the minus
  // sign.
  CurrencyEvents::SendDollarsAdded(-12600);
  EXPECT_EQ(LabelText("Balance"), "-100");
  EXPECT_EQ(LabelText("OtherBalance"), "-100");
}

// The balance is a signed 32-bit count: sums past either end stop at that end.
TEST_F(CurrencyTest, BalanceSaturatesInsteadOfWrapping) {
  // One row is a starting balance, a request and its outcome. `succeeds` is false only where a
  // charge must report DollarsDeficient; such rows expect the starting balance back unchanged.
  struct Case {
    std::int32_t start;
    bool add;
    std::int32_t amount;
    std::int32_t expected;
    bool succeeds;
  };
  // The rows approach both ends of the range. kMax - 1 plus 5 would pass the top by 4 and stops at
  // kMax; kMin + 1 minus 5 stops at kMin. Charging 1 at kMin is refused, so the balance never has
  // to go below the bottom.
  const Case cases[] = {
      {kMax - 1, true, 5, kMax, true},
      {kMax, true, kMax, kMax, true},
      {kMin + 1, true, -5, kMin, true},
      {0, false, kMin, kMax, true},  // a negative price adds; 0 - min is past the top
      {-10, false, kMax, -10, false},
      {kMin, false, 1, kMin, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.add ? " + " : " - ") + std::to_string(c.amount));
    engine::Preferences::SetInt(Currency::DollarsPref, c.start);
    journal.Listen();
    LoadWallet();
    if (c.add)
      CurrencyEvents::SendDollarsAdded(c.amount);
    else
      CurrencyEvents::SendDollarsRemoved(c.amount);
    EXPECT_EQ(Stored(), c.expected);
    EXPECT_EQ(LabelText("Balance"), std::to_string(c.expected));
    EXPECT_EQ(journal.Only("DollarsDeficient").empty(), c.succeeds);
    // The assignment empties the entries, but the object and its address stay the same, so its
    // subscriptions remain. The channel reset that follows clears them before the next row listens
    // again.
    journal = Journal{};
    Korvane::ResetAllChannelsForTests();
    engine::SceneManager::Unload();
  }
}

TEST_F(CurrencyTest, NextSceneShowsTheBalanceLeftByThePreviousOne) {
  LoadWallet("First");
  CurrencyEvents::SendDollarsAdded(700);
  // This pointer belongs to the first scene and must not be used once "Second" is loaded.
  engine::Label* oldLabel =
      engine::SceneManager::Active()->Find("Balance")->GetComponent<engine::Label>();
  ASSERT_EQ(oldLabel->text, "700");
  LoadWallet("Second");  // tears the first scene down; the guard checks nothing is left
  EXPECT_EQ(LabelText("Balance"), "700");
  CurrencyEvents::SendDollarsAdded(1);
  EXPECT_EQ(LabelText("Balance"), "701");
  // The journal does not listen in this test, so the two CurrencyText labels are the only
  // subscribers counted.
  EXPECT_EQ(CurrencyEvents::OnDollarsChanged.Count(), 2) << "only the new scene's labels";
}

TEST_F(CurrencyTest, WithoutAWalletNothingAnswers) {
  Load("NoWallet", [](engine::Scene& built) {
    engine::SceneObject& label = built.CreateRoot("Balance");
    label.AddComponent<engine::Label>();
    label.AddComponent<CurrencyText>();
  });
  Frames(1);
  journal.Listen();
  CurrencyEvents::SendDollarsRemoved(5);
  CurrencyEvents::SendDollarsAdded(5);
  // Both requests are recorded but no DollarsChanged, DollarsDeficient or DollarsSuccesfull
  // follows, which shows that the answers come from the wallet and not from the channels.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"DollarsRemoved:5", "DollarsAdded:5"}));
  EXPECT_FALSE(engine::Preferences::HasKey(Currency::DollarsPref));
}

}  // namespace
}  // namespace test
