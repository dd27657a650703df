#include "src/menu/CurrencyText.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "src/core/CurrencyEvents.h"

namespace Korvane::Menu {

// Subscribing when created puts every label ahead of the wallet's first broadcast, which
// comes before the first frame.
void CurrencyText::OnCreated() {
  _text = GetComponent<engine::Label>();
  if (!_text)
    engine::Log::Warning("CurrencyText on '" + Object().Path() +
                         "' has no Label on its object; add one to show the balance");
  CurrencyEvents::OnDollarsChanged.Subscribe(this, &CurrencyText::OnCurrencyChanged);
}

void CurrencyText::OnDestroyed() {
  CurrencyEvents::OnDollarsChanged.Unsubscribe(this, &CurrencyText::OnCurrencyChanged);
}

void CurrencyText::OnCurrencyChanged(int dollarsAmount) {
  if (_text) _text->text = std::to_string(dollarsAmount);
}

}  // namespace Korvane::Menu
