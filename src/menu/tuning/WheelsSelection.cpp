/*
 * Steps a rim index round a ring and sends it to the car as a preview. _wheelIndex is the unsaved
 * choice: the arrows change it, Buy stores it for the shown car, and LoadWheel replaces it with
 * the stored one.
 */
#include "src/menu/tuning/WheelsSelection.h"

#include <nlohmann/json.hpp>

#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/CarSelection.h"
#include "src/menu/tuning/CarKey.h"
#include "src/menu/tuning/PurchaseChannels.h"
#include "src/menu/tuning/WheelsData.h"

namespace Korvane::Menu {

PurchaseHandlers<WheelsSelection> WheelsSelection::Handlers() {
  return {&WheelsSelection::Buy, &WheelsSelection::LoadWheel, &WheelsSelection::TryBuy};
}

void WheelsSelection::OnEnabled() {
  JoinPurchaseChannels(this, Handlers());
  TuningWindowsEvents::SendOnRimsWindowActivated();
  LoadWheel();
}

void WheelsSelection::OnDisabled() {
  LeavePurchaseChannels(this, Handlers());
  LoadWheel();
}

void WheelsSelection::AddIndex() {
  // Wraps past the top: with a maximum of 14, 14 steps to 0.
  _wheelIndex = _wheelIndex + 1 > _maxWheelIndex ? 0 : _wheelIndex + 1;
  ShowPicture();
  Preview();
}

void WheelsSelection::ReduceIndex() {
  // The reverse wrap: 0 steps to _maxWheelIndex.
  _wheelIndex = _wheelIndex - 1 < 0 ? _maxWheelIndex : _wheelIndex - 1;
  ShowPicture();
  Preview();
}

void WheelsSelection::LoadWheel() {
  _wheelIndex = engine::Preferences::GetInt(CarKey(WheelKey, _carSelection->GetCarIndex()), 0);
  // Sent even if the index did not change, since no slider stands between to filter repeats.
  Preview();
}

void WheelsSelection::SaveWheel() {
  MenuUIEvents::SendPurchaseConfiramtion(_price);
}

void WheelsSelection::TryBuy() {
  CurrencyEvents::SendDollarsRemoved(_price);
}

void WheelsSelection::Buy() {
  engine::Preferences::SetInt(CarKey(WheelKey, _carSelection->GetCarIndex()), _wheelIndex);
}

// A stored rim may be negative (edited data), and the arrows step on from it: the picture
// is chosen from 0..3 whatever the index.
void WheelsSelection::ShowPicture() {
  const auto& pictures = _wheelsData->wheels;
  // In C++ the remainder of a negative number is negative, hence the added 4: -1 gives -1, then 3,
  // and picture 3. Index 14 gives picture 2.
  const int shown = (_wheelIndex % 4 + 4) % 4;
  // With too few pictures the previous one stays.
  if (shown < static_cast<int>(pictures.size())) _wheel->picture = pictures[shown];
}

void WheelsSelection::Preview() {
  // Listeners get the index itself, not the picture number, so a stored value outside the ring
  // reaches them unchanged.
  OnWheelsChanged.Send(_wheelIndex, _carSelection->GetCarIndex());
}

void WheelsSelection::Describe(nlohmann::json& out) const {
  out["wheelIndex"] = _wheelIndex;
}

}  // namespace Korvane::Menu
