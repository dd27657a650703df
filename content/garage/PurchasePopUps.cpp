// The purchase confirmation and the shortfall pop-up. Both are authored active so they
// subscribe, then hide themselves; each covers the screen so nothing behind it can be
// pressed while it asks.
#include "content/common/Ui.h"
#include "content/garage/GarageSections.h"
#include "src/menu/ConfirmPurchaseButton.h"
#include "src/menu/ConfirmPurchasePopUp.h"
#include "src/menu/ConfrimPurchaseCancelButton.h"
#include "src/menu/NotEnoughMoneyCancelButton.h"
#include "src/menu/NotEnoughMoneyPopup.h"
#include "src/menu/NotEnoughMoneyShowAdButton.h"

namespace content::garage {
namespace {

using namespace Korvane::Menu;

// Translucent, so the menu stays visible but dimmed behind the question.
constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};

// The dialog is a child of the pop-up's backdrop, so it appears and disappears with it.
engine::SceneObject& AddDialog(engine::SceneObject& popUp, const std::string& name) {
  return AddPanel(popUp, name, At({0.5f, 0.5f}, {0, 0}, {860, 320})).Object();
}

// Adds the logic component to the button's own object and calls the given member function on it at
// each click. The component is captured by reference and the member pointer by value, because the
// pointer is a parameter that is gone once this returns. Logic must be constructible without
// arguments.
template <class Logic, class Operation>
void Bind(engine::Button& button, Operation operation) {
  auto& logic = button.Object().AddComponent<Logic>();
  button.AddClickListener([&logic, operation] { (logic.*operation)(); });
}

}  // namespace

// The pop-up logic sits on the full-screen backdrop, so hiding its object takes the dialog along.
// The shortfall pop-up is created second and so lies over the confirmation if both are showing.
void BuildPurchasePopUps(engine::SceneObject& canvas) {
  engine::SceneObject& confirm =
      AddPanel(canvas, "ConfirmPurchasePopUp", Fill(), kBackdrop, "").Object();
  engine::SceneObject& confirmDialog = AddDialog(confirm, "ConfirmPurchasePanel");
  auto& question =
      AddLabel(confirmDialog, "PurchaseQuestion", At({0.5f, 1}, {0, -90}, {820, 90}), "", 28);
  // Added only after the dialog, because it needs the question's label, which starts out empty.
  confirm.AddComponent<ConfirmPurchasePopUp>(&question);
  Bind<ConfirmPurchaseButton>(
      AddButton(confirmDialog, "ConfirmPurchaseButton", At({0.5f, 0}, {-130, 70}, {200, 70}), "YES",
                colors::kAccept),
      &ConfirmPurchaseButton::ConfirmPurchase);
  Bind<ConfrimPurchaseCancelButton>(
      AddButton(confirmDialog, "ConfrimPurchaseCancelButton", At({0.5f, 0}, {130, 70}, {200, 70}),
                "NO", colors::kCancel),
      &ConfrimPurchaseCancelButton::HidePopUp);

  engine::SceneObject& shortfall =
      AddPanel(canvas, "NotEnoughMoneyPopup", Fill(), kBackdrop, "").Object();
  // The message here is fixed, so this logic takes no label and can be added before the dialog
  // exists.
  shortfall.AddComponent<NotEnoughMoneyPopup>();
  engine::SceneObject& shortfallDialog = AddDialog(shortfall, "NotEnoughMoneyPanel");
  AddLabel(shortfallDialog, "NotEnoughMoneyText", At({0.5f, 1}, {0, -90}, {600, 90}),
           "Not enough dollars! Watch an ad to earn more?", 28);
  // This button is 220 wide, so it ends 20 units left of the centre while CLOSE begins 30 right of
  // it.
  Bind<NotEnoughMoneyShowAdButton>(
      AddButton(shortfallDialog, "NotEnoughMoneyShowAdButton", At({0.5f, 0}, {-130, 70}, {220, 70}),
                "WATCH AD", colors::kAccept),
      &NotEnoughMoneyShowAdButton::ShowAd);
  Bind<NotEnoughMoneyCancelButton>(
      AddButton(shortfallDialog, "NotEnoughMoneyCancelButton", At({0.5f, 0}, {130, 70}, {200, 70}),
                "CLOSE", colors::kCancel),
      &NotEnoughMoneyCancelButton::HidePopUp);
}

}  // namespace content::garage
