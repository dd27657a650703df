/*
 * Writes the price of each car announced by OnSwitchingCar into the label and shows or hides the
 * panel around it as car choosing starts and ends. The subscriptions last from creation to
 * destruction, so a hidden panel can still be updated and shown again.
 */
#include "src/menu/PriceText.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

void PriceText::OnCreated() {
  _text = GetComponent<engine::Label>();
  if (!_text)
    engine::Log::Warning("PriceText on '" + Object().Path() +
                         "' has no Label on its object; add one to show the price");
  MenuUIEvents::OnSwitchingCar.Subscribe(this, &PriceText::UpdatePrice);
  MenuUIEvents::OnChoosingCar.Subscribe(this, &PriceText::Enable);
  MenuUIEvents::OnEndChoosingCar.Subscribe(this, &PriceText::Disable);
  // A successful payment hides the panel too, without waiting for OnEndChoosingCar.
  CurrencyEvents::OnDollarsSuccesfull.Subscribe(this, &PriceText::Disable);
  Disable();
}

void PriceText::OnDestroyed() {
  MenuUIEvents::OnSwitchingCar.Unsubscribe(this, &PriceText::UpdatePrice);
  MenuUIEvents::OnChoosingCar.Unsubscribe(this, &PriceText::Enable);
  MenuUIEvents::OnEndChoosingCar.Unsubscribe(this, &PriceText::Disable);
  CurrencyEvents::OnDollarsSuccesfull.Unsubscribe(this, &PriceText::Disable);
}

void PriceText::UpdatePrice(const CarData& data) {
  if (_text) _text->text = std::to_string(data.Price);
}

void PriceText::Enable() {
  SetPanelActive(true);
}

void PriceText::Disable() {
  SetPanelActive(false);
}

// Switches the parent, so everything inside the panel goes with the label. The parent is looked up
// on each call; without one nothing changes and the warning is logged again.
void PriceText::SetPanelActive(bool active) {
  engine::SceneObject* panel = Object().Parent();
  if (!panel) {
    engine::Log::Warning("PriceText on '" + Object().Path() +
                         "' has no parent; put the label inside the price panel");
    return;
  }
  panel->SetActive(active);
}

}  // namespace Korvane::Menu
