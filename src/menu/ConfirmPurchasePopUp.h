#pragma once
// The pop-up that asks the player to accept a price. It only shows the question; the
// shop that is enabled when the player confirms charges its own price.
#include <string>

#include "src/core/PopUp.h"

namespace engine {
class Label;
}

namespace Korvane::Menu {

class ConfirmPurchasePopUp : public PopUp {
 public:
  static constexpr const char* PopUpText = "Would you like to purchase this item for ";
  static constexpr const char* PriceText = "$ ?";

  // `text` is the question's label.
  explicit ConfirmPurchasePopUp(engine::Label* text) : _text(text) {}

  void OnCreated() override;
  void OnDestroyed() override;

  using PopUp::EnablePopUp;
  // Shows the pop-up with the price in its question; asked again while open, it only
  // replaces the question.
  void EnablePopUp(int price);

  static std::string Question(int price);

 private:
  engine::Label* _text;
};

}  // namespace Korvane::Menu
