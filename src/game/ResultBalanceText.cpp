/*
 * Shows the stored balance through OnCurrencyChanged, the handler inherited from the ordinary
 * balance label.
 */
#include "src/game/ResultBalanceText.h"

#include "engine/Preferences.h"
#include "src/menu/Currency.h"

namespace Korvane::Game {

void ResultBalanceText::OnCreated() {
  CurrencyText::OnCreated();
  OnCurrencyChanged(engine::Preferences::GetInt(Menu::Currency::DollarsPref));
}

}  // namespace Korvane::Game
