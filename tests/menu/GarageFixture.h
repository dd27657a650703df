/*
 * Assembles a working garage in which the wallet, buttons, pop-ups and catalogue react to one
 * another, and gives tests short ways to look into it. Cars have to be registered, and a starting
 * balance stored, before LoadGarage is called, because the components read both as the scene
 * starts. After that a test acts through Click or Catalogue and reads the result with Text,
 * Balance, ActiveModels or Get. The lookups go by object name in the active scene, so the names
 * given while building are part of the contract with the tests.
 */
#pragma once
// A small garage: the wallet, the balance label, the price panel with the buy button,
// the BestText label, the stats sliders, a play and a customise button, both purchase
// pop-ups and the catalogue, created in the order the real garage uses (every listener
// before the catalogue, which broadcasts when created).
#include <string>

#include "menu/MenuFixture.h"
#include "src/menu/BestText.h"
#include "src/menu/BuyButton.h"
#include "src/menu/CarSelection.h"
#include "src/menu/CarStatsDisplay.h"
#include "src/menu/ConfirmPurchaseButton.h"
#include "src/menu/ConfirmPurchasePopUp.h"
#include "src/menu/ConfrimPurchaseCancelButton.h"
#include "src/menu/Currency.h"
#include "src/menu/CurrencyText.h"
#include "src/menu/NotEnoughMoneyCancelButton.h"
#include "src/menu/NotEnoughMoneyPopup.h"
#include "src/menu/NotEnoughMoneyShowAdButton.h"
#include "src/menu/PlayButton.h"
#include "src/menu/PriceText.h"
#include "src/menu/TuningButton.h"

namespace test {

// Object names have to stay unique within the scene, because the helpers find an object by its
// name alone.
class GarageFixture : public MenuFixture {
 protected:
  using CarSelection = Korvane::Menu::CarSelection;

  // Builds and loads the garage, then runs its first frame.
  void LoadGarage(const std::string& carsData = kTestCarsData) {
    using namespace Korvane::Menu;
    Load("MiniGarage", [carsData](engine::Scene& scene) {
      // Canvas is created ahead of CarsAnchor, which puts the UI under it before the catalogue in
      // scene order, even though the catalogue component itself is added first.
      engine::SceneObject& canvas = scene.CreateRoot("Canvas");
      engine::SceneObject& anchor = scene.CreateRoot("CarsAnchor");
      anchor.GetTransform().SetPosition({3, 0, 4});
      // Added this early because BuyButton takes the catalogue by reference in its constructor.
      auto& catalogue = anchor.AddComponent<CarSelection>(anchor, carsData);

      engine::SceneObject& balance = canvas.AddChild("CurrencyText");
      balance.AddComponent<engine::Label>();
      balance.AddComponent<CurrencyText>();

      engine::SceneObject& panel = canvas.AddChild("PricePanel");
      engine::SceneObject& price = panel.AddChild("PriceText");
      price.AddComponent<engine::Label>();
      price.AddComponent<PriceText>();
      // AddButton returns the Button, and Object() leads back to the object that carries it, so
      // BuyButton sits beside the Button it serves. No click listener is attached here for the
      // buy, play and customise buttons, unlike the pop-up buttons further down.
      AddButton(panel, "BuyButton").Object().AddComponent<BuyButton>(catalogue);

      engine::SceneObject& best = canvas.AddChild("BestText");
      best.AddComponent<engine::Label>().text = "Best car";
      best.AddComponent<BestText>();

      engine::SceneObject& stats = canvas.AddChild("CarStatsDisplay");
      auto& speed = stats.AddChild("SpeedSlider").AddComponent<engine::Slider>();
      auto& handling = stats.AddChild("HandlingSlider").AddComponent<engine::Slider>();
      auto& offroad = stats.AddChild("OffroadSlider").AddComponent<engine::Slider>();
      stats.AddComponent<CarStatsDisplay>(speed, handling, offroad);

      // The first picture is the one the button starts with; the name passed to PlayButton is a
      // second picture, and TuningButton below is set up the same way.
      auto& play = AddButton(canvas, "PlayButton", "play");
      play.Object().AddComponent<PlayButton>("play-disabled");
      auto& customise = AddButton(canvas, "CustomisationButton", "customise");
      customise.Object().AddComponent<TuningButton>("customise-disabled");

      engine::SceneObject& confirm = canvas.AddChild("ConfirmPurchasePopUp");
      // The label is made before the pop-up, which receives a pointer to it.
      engine::Label& question = AddLabel(confirm, "PurchaseQuestion");
      confirm.AddComponent<ConfirmPurchasePopUp>(&question);
      auto& accept = AddButton(confirm, "ConfirmPurchaseButton");
      auto& acceptLogic = accept.Object().AddComponent<ConfirmPurchaseButton>();
      // The lambda refers to the component itself, not to the local name, so it stays valid after
      // the builder returns for as long as the component lives. Clicking the button then runs
      // ConfirmPurchase; the other pop-up buttons are wired in the same way.
      accept.AddClickListener([&acceptLogic] { acceptLogic.ConfirmPurchase(); });
      auto& cancel = AddButton(confirm, "ConfrimPurchaseCancelButton");
      auto& cancelLogic = cancel.Object().AddComponent<ConfrimPurchaseCancelButton>();
      cancel.AddClickListener([&cancelLogic] { cancelLogic.HidePopUp(); });

      engine::SceneObject& shortfall = canvas.AddChild("NotEnoughMoneyPopup");
      shortfall.AddComponent<NotEnoughMoneyPopup>();
      auto& close = AddButton(shortfall, "NotEnoughMoneyCancelButton");
      auto& closeLogic = close.Object().AddComponent<NotEnoughMoneyCancelButton>();
      close.AddClickListener([&closeLogic] { closeLogic.HidePopUp(); });
      auto& ad = AddButton(shortfall, "NotEnoughMoneyShowAdButton");
      auto& adLogic = ad.Object().AddComponent<NotEnoughMoneyShowAdButton>();
      ad.AddClickListener([&adLogic] { adLogic.ShowAd(); });

      scene.CreateRoot("Currency").AddComponent<Currency>();
    });
    // Components that catch up during their first frame, such as the stats display, have done so
    // when LoadGarage returns.
    Frames(1);
  }

  engine::SceneObject& Get(const std::string& name) const {
    engine::SceneObject* found = engine::SceneManager::Active()->Find(name);
    // A wrong or missing name ends the test with a message that contains it, instead of a null
    // pointer used somewhere later.
    if (!found) throw std::runtime_error("no object " + name);
    return *found;
  }
  template <class T>
  T& Get(const std::string& name) const {
    // The plain Get is chosen here because T cannot be deduced from a name, so the template does
    // not call itself.
    T* found = Get(name).GetComponent<T>();
    if (!found) throw std::runtime_error("no component on " + name);
    return *found;
  }
  CarSelection& Catalogue() const { return Get<CarSelection>("CarsAnchor"); }
  std::string Text(const std::string& name) const { return Get<engine::Label>(name).text; }
  // Goes through the Button and its listeners, so it also tests the wiring made in LoadGarage,
  // which a direct call to the component would skip.
  void Click(const std::string& name) const { Get<engine::Button>(name).Click(); }
  // Writes the store without raising a currency channel, so labels already on screen are not told.
  // Call it before LoadGarage when the shown text matters.
  static void SetBalance(int dollars) {
    engine::Preferences::SetInt(Korvane::Menu::Currency::DollarsPref, dollars);
  }
  static int Balance() { return engine::Preferences::GetInt(Korvane::Menu::Currency::DollarsPref); }
  // Which showroom models are active, as a string of 0 and 1 in catalogue order.
  std::string ActiveModels() const {
    // With three cars and the second one showing, the result is "010". ActiveSelf looks at the
    // model's own switch and ignores its parents.
    std::string pattern;
    for (const engine::SceneObject* car : Catalogue().Cars)
      pattern += car->ActiveSelf() ? '1' : '0';
    return pattern;
  }
};

}  // namespace test
