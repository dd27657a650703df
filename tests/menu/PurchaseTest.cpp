// Buying a car through the buy button, the confirmation pop-up and the wallet.
#include "menu/GarageFixture.h"

namespace test {
namespace {

using engine::Preferences;

// SetUp registers the cars but leaves loading to each test, because the wallet's balance has to be
// stored before the garage loads. A purchase then runs as a chain of broadcasts: the buy button
// asks, the pop-up confirms, the shop requests the charge and the wallet answers with success or
// shortfall.
class PurchaseTest : public GarageFixture {
 protected:
  void SetUp() override {
    GarageFixture::SetUp();
    RegisterTestCars(PricedCars(4));  // prices 0, 100, 200, 300
  }
  // Shows car 1 (price 100) and asks to buy it.
  void AskForCarOne() {
    // This counts on the garage opening at car 0, so it must be called once, straight after
    // LoadGarage. The click only opens the question; no money moves until the confirm button is
    // pressed.
    Catalogue().SelectRight();
    Click("BuyButton");
  }
};

TEST_F(PurchaseTest, BuyingWithTheExactBalance) {
  SetBalance(100);
  journal.Listen();
  LoadGarage();
  AskForCarOne();
  EXPECT_TRUE(Shown(Get("ConfirmPurchasePopUp")));
  EXPECT_EQ(Text("PurchaseQuestion"), "Would you like to purchase this item for 100$ ?");

  // At the moment the pop-up is told to close, the label already shows the new balance.
  std::string balanceWhenClosing;
  // The probe runs as each entry is recorded, so it catches the label in the middle of the chain.
  // Reading the label after the click would show 0 too, but could not tell whether it changed
  // before or after the pop-up closed.
  journal.probe = [&](const std::string& entry) {
    if (entry == "CancelPurchaseButtonClicked") balanceWhenClosing = Text("CurrencyText");
  };
  // Drops the entries from loading and from asking, leaving only what the confirmation causes.
  journal.Clear();
  Click("ConfirmPurchaseButton");

  // A balance equal to the price is enough: 100 - 100 leaves 0. The order matters, as the wallet
  // must announce its new balance and the success before the car counts as bought, and the pop-up
  // closes last.
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"ConfirmButtonClicked", "DollarsRemoved:100",
                                      "DollarsChanged:0", "DollarsSuccesfull", "EndChoosingCar",
                                      "CancelPurchaseButtonClicked"}));
  EXPECT_EQ(balanceWhenClosing, "0");
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Preferences::GetInt("BoughtCar1"), 1);
  EXPECT_EQ(Preferences::GetInt("CarIndex"), 1);
  EXPECT_FALSE(Shown(Get("PricePanel")));
  EXPECT_FALSE(Get<engine::Image>("BuyButton").Enabled());
  EXPECT_TRUE(Shown(Get("BestText")));
  EXPECT_FALSE(Shown(Get("ConfirmPurchasePopUp")));
  EXPECT_FALSE(Shown(Get("NotEnoughMoneyPopup")));
  EXPECT_TRUE(Get<engine::Button>("PlayButton").interactable);
  EXPECT_TRUE(Shown(Get("CustomisationButton")));
}

TEST_F(PurchaseTest, OneDollarShortOpensTheShortfallAndBuysNothing) {
  SetBalance(99);
  journal.Listen();
  LoadGarage();
  AskForCarOne();
  journal.Clear();
  Click("ConfirmPurchaseButton");
  // DollarsRemoved is a request, not a receipt: it is broadcast even though 99 does not cover 100.
  // The wallet answers with DollarsDeficient and sends no DollarsChanged, so the balance and its
  // label stay at 99.
  EXPECT_EQ(journal.Only("Dollars"),
            (std::vector<std::string>{"DollarsRemoved:100", "DollarsDeficient"}));
  EXPECT_TRUE(Shown(Get("NotEnoughMoneyPopup")));
  EXPECT_FALSE(Shown(Get("ConfirmPurchasePopUp")));
  EXPECT_EQ(Balance(), 99);
  EXPECT_EQ(Text("CurrencyText"), "99");
  EXPECT_FALSE(Preferences::HasKey("BoughtCar1"));
  EXPECT_TRUE(Shown(Get("PricePanel")));
  EXPECT_FALSE(Get<engine::Button>("PlayButton").interactable);
}

// The first purchase switches off the buy button's image, so this guards against it staying off
// for the next car. The balance goes from 300 to 200 and then to 0, which also shows that the
// second charge uses the second car's price.
TEST_F(PurchaseTest, BuyButtonWorksAgainForTheNextCarInTheSameVisit) {
  SetBalance(300);
  LoadGarage();
  AskForCarOne();
  Click("ConfirmPurchaseButton");
  ASSERT_EQ(Preferences::GetInt("BoughtCar1"), 1);

  Catalogue().SelectRight();  // car 2, price 200
  Frames(1);
  ASSERT_TRUE(Shown(Get("PricePanel")));
  EXPECT_TRUE(Get<engine::Image>("BuyButton").Enabled()) << "the button is drawn again";
  Click("BuyButton");
  ASSERT_TRUE(Shown(Get("ConfirmPurchasePopUp")));
  EXPECT_EQ(Text("PurchaseQuestion"), "Would you like to purchase this item for 200$ ?");
  Click("ConfirmPurchaseButton");
  EXPECT_EQ(Preferences::GetInt("BoughtCar2"), 1);
  EXPECT_EQ(Balance(), 0);
  EXPECT_FALSE(Shown(Get("PricePanel")));
}

TEST_F(PurchaseTest, CancellingTellsNoShop) {
  SetBalance(1000);
  LoadGarage();
  AskForCarOne();
  journal.Listen();
  Click("ConfrimPurchaseCancelButton");
  // One entry is the whole effect of cancelling: no confirmation and no charge request, so no shop
  // has anything to react to.
  EXPECT_EQ(journal.entries, std::vector<std::string>{"CancelPurchaseButtonClicked"});
  EXPECT_FALSE(Shown(Get("ConfirmPurchasePopUp")));
  EXPECT_EQ(Balance(), 1000);
  EXPECT_TRUE(Shown(Get("PricePanel")));
}

TEST_F(PurchaseTest, ConfirmationWithNoShopEnabledChargesNothing) {
  SetBalance(1000);
  LoadGarage();  // car 0 is owned: the price panel and its buy button are hidden
  // The question is raised directly, as no button on the screen could ask it. Confirming still
  // closes the pop-up, but no DollarsRemoved follows because no enabled shop takes up the
  // confirmation.
  Korvane::Menu::MenuUIEvents::SendPurchaseConfiramtion(50);
  journal.Listen();
  Click("ConfirmPurchaseButton");
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"ConfirmButtonClicked", "CancelPurchaseButtonClicked"}));
  EXPECT_EQ(Balance(), 1000);
  EXPECT_FALSE(Shown(Get("ConfirmPurchasePopUp")));
}

TEST_F(PurchaseTest, PriceZeroAsksWithTheSingleDigitAndSucceedsWithAnEmptyWallet) {
  journal.Listen();
  LoadGarage();
  Korvane::Menu::MenuUIEvents::SendPurchaseConfiramtion(0);
  EXPECT_EQ(Text("PurchaseQuestion"), "Would you like to purchase this item for 0$ ?");
  journal.Clear();
  // A charge of 0 against a balance of 0 counts as covered. The wallet still announces its
  // unchanged balance before the success, so listeners see the same sequence as for a real charge.
  Korvane::Menu::CurrencyEvents::SendDollarsRemoved(0);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"DollarsRemoved:0", "DollarsChanged:0",
                                                       "DollarsSuccesfull"}));
}

TEST_F(PurchaseTest, AskingAgainWhileOpenOnlyReplacesTheQuestion) {
  LoadGarage();
  Korvane::Menu::MenuUIEvents::SendPurchaseConfiramtion(10);
  Korvane::Menu::MenuUIEvents::SendPurchaseConfiramtion(12500);
  EXPECT_TRUE(Shown(Get("ConfirmPurchasePopUp")));
  // The later price wins, and it is written without a thousands separator.
  EXPECT_EQ(Text("PurchaseQuestion"), "Would you like to purchase this item for 12500$ ?");
}

TEST_F(PurchaseTest, TheShortfallOfferAsksForAnAdvertisementAndCloses) {
  SetBalance(0);
  LoadGarage();
  AskForCarOne();
  Click("ConfirmPurchaseButton");
  ASSERT_TRUE(Shown(Get("NotEnoughMoneyPopup")));
  journal.Listen();
  Click("NotEnoughMoneyShowAdButton");
  // No other amount has been offered in this test, so the button asks for its default of 100. The
  // request goes out before the pop-up closes.
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"ShowRewarded:100", "CancelMoneyDeficientButtonClicked"}));
  EXPECT_FALSE(Shown(Get("NotEnoughMoneyPopup")));

  // Raising the shortfall again shows that the pop-up can reopen after the offer closed it, this
  // time to be closed by its cancel button.
  Korvane::Menu::CurrencyEvents::SendDollarsDeficient();
  ASSERT_TRUE(Shown(Get("NotEnoughMoneyPopup")));
  Click("NotEnoughMoneyCancelButton");
  EXPECT_FALSE(Shown(Get("NotEnoughMoneyPopup")));
}

// The free-reward offer broadcasts its amount before its first frame; every show-ad
// button that exists by then asks for that amount.
TEST_F(PurchaseTest, TheOfferedAmountReplacesTheShowAdButtonsDefault) {
  LoadGarage();
  Korvane::Menu::MenuUIEvents::SendAdCost(1000);
  journal.Listen();
  Get<Korvane::Menu::NotEnoughMoneyShowAdButton>("NotEnoughMoneyShowAdButton").ShowAd();
  EXPECT_EQ(journal.Only("ShowRewarded"), std::vector<std::string>{"ShowRewarded:1000"});
}

TEST_F(PurchaseTest, ACarPurchaseNeverCompletesAnotherShopsCharge) {
  SetBalance(1000);
  LoadGarage();  // the buy button is hidden: another shop's successful charge reaches it not
  journal.Listen();
  Korvane::Menu::CurrencyEvents::SendDollarsRemoved(10);
  // The success must really have been announced, or the checks below would pass for nothing. Its
  // entry names neither shop nor amount, so a shop cannot tell from the message whose charge it
  // was; a hidden buy button must therefore not react.
  ASSERT_EQ(journal.Only("DollarsSuccesfull").size(), 1u);
  EXPECT_FALSE(Preferences::HasKey("BoughtCar1"));
  EXPECT_EQ(journal.Only("EndChoosingCar").size(), 0u);
  EXPECT_EQ(Balance(), 990);
}

}  // namespace
}  // namespace test
