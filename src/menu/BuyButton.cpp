#include "src/menu/BuyButton.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/CarSelection.h"

namespace Korvane::Menu {

void BuyButton::OnCreated() {
  _button = GetComponent<engine::Button>();
  if (!_button) {
    engine::Log::Warning("BuyButton on '" + Object().Path() +
                         "' has no Button on its object; add one so the car can be bought");
    return;
  }
  _button->AddClickListener([this] { AskToConfirm(); });
}

// A purchase hides the button's image; showing the price panel for the next car that is
// not owned must bring it back, or that car could not be bought in this visit.
void BuyButton::OnEnabled() {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
  CurrencyEvents::OnDollarsSuccesfull.Subscribe(this, &BuyButton::Buy);
  MenuUIEvents::OnConfirmButtonClicked.Subscribe(this, &BuyButton::TryBuy);
}

void BuyButton::OnDisabled() {
  CurrencyEvents::OnDollarsSuccesfull.Unsubscribe(this, &BuyButton::Buy);
  MenuUIEvents::OnConfirmButtonClicked.Unsubscribe(this, &BuyButton::TryBuy);
}

void BuyButton::AskToConfirm() {
  if (const CarData* car = _carSelection->ShownCar())
    MenuUIEvents::SendPurchaseConfiramtion(car->Price);
}

void BuyButton::TryBuy() {
  if (const CarData* car = _carSelection->ShownCar())
    CurrencyEvents::SendDollarsRemoved(car->Price);
}

// Runs even though hiding the price panel earlier in the same broadcast unsubscribed it:
// a Send calls everyone subscribed when it began.
void BuyButton::Buy() {
  engine::Preferences::SetInt(CarSelection::BoughtKeyOf(_carSelection->GetCarIndex()), 1);
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
  MenuUIEvents::SendOnEndChoosingCar();
}

}  // namespace Korvane::Menu
