#pragma once
// Balance label: shows every balance the wallet announces, as plain decimal digits.
#include "engine/Component.h"

namespace engine {
class Label;
}

namespace Korvane::Menu {

class CurrencyText : public engine::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  void OnCurrencyChanged(int dollarsAmount);

 private:
  engine::Label* _text = nullptr;
};

}  // namespace Korvane::Menu
