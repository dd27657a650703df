#pragma once
// One upgradable property of the shown car (engine, speed, brake): shows the car's level
// and the price of the next one, and buys one level at a time. The upgrade buttons are
// enabled together and hear the same confirmations, so the one pressed last marks itself
// under "CurrentUpgrade" and only that one charges and levels up. At the top level the
// button shows "MAX" and offers nothing, so no dollars are taken for no level.
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Korvane::Menu {

class CarSelection;

class UpgradeButton : public engine::Component {
 public:
  static constexpr const char* UpgradeKey = "CurrentUpgrade";
  static constexpr const char* MaxPriceText = "MAX";

  UpgradeButton(std::string saveKey, CarSelection& carSelection, engine::Label& levelText,
                engine::Label& priceText, int maxLevel = 9)
      : _levelText(&levelText),
        _priceText(&priceText),
        _saveKey(std::move(saveKey)),
        _carSelection(&carSelection),
        _maxLevel(maxLevel) {}

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Click();

  void Describe(nlohmann::json& out) const override;

 private:
  void PricesSetup();
  void TryBuy();
  void Buy();
  void UpdateLevelText();
  void UpdatePriceText();
  bool AtMaxLevel() const { return _level >= _maxLevel; }
  bool IsCurrentUpgrade() const;
  std::string LevelKey() const;

  engine::Label* _levelText;
  engine::Label* _priceText;
  std::string _saveKey;
  CarSelection* _carSelection;
  engine::Button* _button = nullptr;
  int _price = 100;
  std::map<int, int> _prices;
  int _level = 0;
  int _maxLevel;
};

}  // namespace Korvane::Menu
