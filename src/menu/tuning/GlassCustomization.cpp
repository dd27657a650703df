/*
 * Keeps one tint value per car in preferences and uses the slider as the working copy. UpdateGlass
 * sends the slider's value as a preview, Buy stores it, and LoadGlass overwrites it with the
 * stored one.
 */
#include "src/menu/tuning/GlassCustomization.h"

#include "engine/Preferences.h"
#include "engine/ui/Slider.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/CarSelection.h"
#include "src/menu/tuning/CarKey.h"
#include "src/menu/tuning/PurchaseChannels.h"

namespace Korvane::Menu {

PurchaseHandlers<GlassCustomization> GlassCustomization::Handlers() {
  return {&GlassCustomization::Buy, &GlassCustomization::LoadGlass, &GlassCustomization::TryBuy};
}

void GlassCustomization::OnCreated() {
  // Only a starting position: LoadGlass replaces it on enable, with 0 when the car has no stored
  // tint, so _defaultValue is no fallback for a missing key.
  _slider->SetValue(_defaultValue);
}

void GlassCustomization::OnEnabled() {
  JoinPurchaseChannels(this, Handlers());
  TuningWindowsEvents::SendOnGlassWindowActivated();
  LoadGlass();
}

void GlassCustomization::OnDisabled() {
  LeavePurchaseChannels(this, Handlers());
  // Comes after leaving the purchase channels, yet still reaches the car, because the preview
  // travels through the slider and OnGlassChanged instead.
  LoadGlass();
}

void GlassCustomization::UpdateGlass() {
  OnGlassChanged.Send(_slider->Value(), _carSelection->GetCarIndex());
}

// Notifies only when the value changes: an unmoved slider raises nothing.
void GlassCustomization::LoadGlass() {
  _slider->SetValue(
      engine::Preferences::GetFloat(CarKey(GlassKey, _carSelection->GetCarIndex()), 0));
}

void GlassCustomization::SaveGlass() {
  MenuUIEvents::SendPurchaseConfiramtion(_price);
}

void GlassCustomization::TryBuy() {
  CurrencyEvents::SendDollarsRemoved(_price);
}

void GlassCustomization::Buy() {
  engine::Preferences::SetFloat(CarKey(GlassKey, _carSelection->GetCarIndex()), _slider->Value());
}

}  // namespace Korvane::Menu
