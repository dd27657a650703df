#include "src/menu/tuning/GlassCustomization.h"

#include "engine/Preferences.h"
#include "engine/ui/Slider.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/CarSelection.h"
#include "src/menu/tuning/CarKey.h"

namespace Korvane::Menu {

void GlassCustomization::OnCreated() {
  _slider->SetValue(_defaultValue);
}

void GlassCustomization::OnEnabled() {
  CurrencyEvents::OnDollarsSuccesfull.Subscribe(this, &GlassCustomization::Buy);
  CurrencyEvents::OnDollarsDeficient.Subscribe(this, &GlassCustomization::LoadGlass);
  MenuUIEvents::OnConfirmButtonClicked.Subscribe(this, &GlassCustomization::TryBuy);
  TuningWindowsEvents::SendOnGlassWindowActivated();
  LoadGlass();
}

void GlassCustomization::OnDisabled() {
  CurrencyEvents::OnDollarsSuccesfull.Unsubscribe(this, &GlassCustomization::Buy);
  CurrencyEvents::OnDollarsDeficient.Unsubscribe(this, &GlassCustomization::LoadGlass);
  MenuUIEvents::OnConfirmButtonClicked.Unsubscribe(this, &GlassCustomization::TryBuy);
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
