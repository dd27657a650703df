/*
 * Sells levels of one upgrade, with the level stored per car and the price looked up by level.
 * Click asks for confirmation and records this button's _saveKey; TryBuy and Buy then check that
 * record, because every enabled button hears the same events. Nothing is previewed before payment,
 * so a shortfall needs no handler.
 */
#include "src/menu/tuning/UpgradeButton.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/CarSelection.h"
#include "src/menu/tuning/CarKey.h"

namespace Korvane::Menu {

using engine::Preferences;

void UpgradeButton::OnCreated() {
  // Done before the early return below, since OnEnabled reads the prices even when the object has
  // no Button.
  PricesSetup();
  _button = GetComponent<engine::Button>();
  if (!_button) {
    engine::Log::Warning("UpgradeButton on '" + Object().Path() +
                         "' has no Button on its object; add one so the upgrade can be bought");
    return;
  }
  _button->AddClickListener([this] { Click(); });
}

void UpgradeButton::PricesSetup() {
  // Keyed by the current level: an entry is the cost of leaving that level, so going from 3 to 4
  // costs 1000.
  _prices = {{0, 100},  {1, 300},  {2, 500},  {3, 1000}, {4, 1500},
             {5, 2000}, {6, 2500}, {7, 3500}, {8, 5000}, {9, 6500}};
}

// A stored level outside 0.._maxLevel (edited data) is shown within it, so the price
// table is never read past its ends.
void UpgradeButton::OnEnabled() {
  MenuUIEvents::OnConfirmButtonClicked.Subscribe(this, &UpgradeButton::TryBuy);
  CurrencyEvents::OnDollarsSuccesfull.Subscribe(this, &UpgradeButton::Buy);
  // Read again on every enable, because the shown car may have changed and levels are stored per
  // car.
  _level = std::clamp(Preferences::GetInt(LevelKey(), 0), 0, _maxLevel);
  _price = _prices[_level];
  UpdateLevelText();
  UpdatePriceText();
}

void UpgradeButton::OnDisabled() {
  MenuUIEvents::OnConfirmButtonClicked.Unsubscribe(this, &UpgradeButton::TryBuy);
  CurrencyEvents::OnDollarsSuccesfull.Unsubscribe(this, &UpgradeButton::Buy);
}

void UpgradeButton::Click() {
  if (AtMaxLevel()) return;
  MenuUIEvents::SendPurchaseConfiramtion(_price);
  Preferences::SetText(UpgradeKey, _saveKey);
}

void UpgradeButton::TryBuy() {
  if (!IsCurrentUpgrade() || AtMaxLevel()) return;
  CurrencyEvents::SendDollarsRemoved(_price);
}

void UpgradeButton::Buy() {
  // The success event reaches every enabled upgrade button, so the mark is checked again here, not
  // just in TryBuy.
  if (!IsCurrentUpgrade() || AtMaxLevel()) return;
  _level = std::min(_maxLevel, _level + 1);
  Preferences::SetInt(LevelKey(), _level);
  UpdateLevelText();
  UpdatePriceText();
  // Click and TryBuy charge this cached price, so it must follow the level: buying at level 2 for
  // 500 leads to level 3 and a price of 1000.
  _price = _prices[_level];
}

void UpgradeButton::UpdateLevelText() {
  _levelText->text = std::to_string(_level);
}

void UpgradeButton::UpdatePriceText() {
  _priceText->text = AtMaxLevel() ? MaxPriceText : std::to_string(_prices[_level]);
  // _button stays null when OnCreated found none; the labels are still updated.
  if (_button) _button->interactable = !AtMaxLevel();
}

bool UpgradeButton::IsCurrentUpgrade() const {
  return Preferences::GetText(UpgradeKey, "") == _saveKey;
}

std::string UpgradeButton::LevelKey() const {
  return CarKey(_saveKey, _carSelection->GetCarIndex());
}

void UpgradeButton::Describe(nlohmann::json& out) const {
  out["saveKey"] = _saveKey;
  out["level"] = _level;
  out["price"] = _price;
}

}  // namespace Korvane::Menu
