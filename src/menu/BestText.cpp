/*
 * Hides the label while a car is being chosen and shows it again when choosing ends or
 * OnDollarsSuccesfull is raised.
 */
#include "src/menu/BestText.h"

#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

// Stays subscribed while hidden.
void BestText::OnCreated() {
  MenuUIEvents::OnChoosingCar.Subscribe(this, &BestText::Disable);
  MenuUIEvents::OnEndChoosingCar.Subscribe(this, &BestText::Enable);
  CurrencyEvents::OnDollarsSuccesfull.Subscribe(this, &BestText::Enable);
}

// Unsubscribing in a disable hook instead would make the first Disable final, as Enable could no
// longer be reached.
void BestText::OnDestroyed() {
  MenuUIEvents::OnChoosingCar.Unsubscribe(this, &BestText::Disable);
  MenuUIEvents::OnEndChoosingCar.Unsubscribe(this, &BestText::Enable);
  CurrencyEvents::OnDollarsSuccesfull.Unsubscribe(this, &BestText::Enable);
}

void BestText::Enable() {
  Object().SetActive(true);
}

void BestText::Disable() {
  Object().SetActive(false);
}

}  // namespace Korvane::Menu
