/*
 * Moves two floats per car between preferences, sliders and the preview event. The sliders hold
 * the unsaved choice and preferences the bought one. A purchase passes from SaveCollapse through a
 * confirmation to TryBuy, then to Buy if the charge succeeds or LoadCollapse if it falls short.
 */
#include "src/menu/tuning/Collapse.h"

#include "engine/Preferences.h"
#include "engine/ui/Slider.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/CarSelection.h"
#include "src/menu/tuning/CarKey.h"
#include "src/menu/tuning/PurchaseChannels.h"

namespace Korvane::Menu {

using engine::Preferences;

PurchaseHandlers<Collapse> Collapse::Handlers() {
  return {&Collapse::Buy, &Collapse::LoadCollapse, &Collapse::TryBuy};
}

void Collapse::OnEnabled() {
  JoinPurchaseChannels(this, Handlers());
  TuningWindowsEvents::SendOnCollapseWindowActivated();
  LoadCollapse();
}

void Collapse::OnDisabled() {
  LeavePurchaseChannels(this, Handlers());
  // Drops an unbought preview. After a purchase the stored values match the sliders, so nothing
  // changes.
  LoadCollapse();
}

void Collapse::UpdateCollapse() {
  OnCollapseChanged.Send(_slider->Value(), _camberSlider->Value(), _carSelection->GetCarIndex());
}

// Each slider notifies only when its value changes.
void Collapse::LoadCollapse() {
  const int i = _carSelection->GetCarIndex();
  // A car with nothing stored gets 0 for both values.
  _slider->SetValue(Preferences::GetFloat(CarKey(CollapseKey, i), 0));
  _camberSlider->SetValue(Preferences::GetFloat(CarKey(CamberKey, i), 0));
}

void Collapse::ResetCollapse() {
  LoadCollapse();
}

void Collapse::SaveCollapse() {
  MenuUIEvents::SendPurchaseConfiramtion(Price);
}

void Collapse::TryBuy() {
  CurrencyEvents::SendDollarsRemoved(Price);
}

// Both values, whichever slider was moved.
void Collapse::Buy() {
  // The index is read at the moment of payment and must still be that of the car being previewed.
  const int i = _carSelection->GetCarIndex();
  Preferences::SetFloat(CarKey(CollapseKey, i), _slider->Value());
  Preferences::SetFloat(CarKey(CamberKey, i), _camberSlider->Value());
}

}  // namespace Korvane::Menu
