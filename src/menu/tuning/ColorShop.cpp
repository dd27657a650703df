/*
 * Carries a colour between three places: the sliders hold the current choice, the car shows it and
 * preferences keep the bought one. LoadColor copies car to sliders, UpdateColor sliders to car,
 * Buy sliders to preferences, and ResetColor preferences to car and on to the sliders. The derived
 * shop supplies the colour to read and the event to send.
 */
#include "src/menu/tuning/ColorShop.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Slider.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/CarSelection.h"
#include "src/menu/tuning/BoxSlider.h"
#include "src/menu/tuning/CarKey.h"
#include "src/menu/tuning/PurchaseChannels.h"

namespace Korvane::Menu {

using engine::Preferences;

PurchaseHandlers<ColorShop> ColorShop::Handlers() {
  // A shortfall needs ResetColor here, since LoadColor would only read the unpaid preview back
  // from the car.
  return {&ColorShop::Buy, &ColorShop::ResetColor, &ColorShop::TryBuy};
}

void ColorShop::OnEnabled() {
  JoinPurchaseChannels(this, Handlers());
  SendWindowActivated();
  LoadColor();
}

void ColorShop::OnDisabled() {
  LeavePurchaseChannels(this, Handlers());
  ResetColor();
}

// Setting the hue notifies only when it changes; SetValue of the box always does, so the
// car ends painted with all three values it already had.
void ColorShop::LoadColor() {
  const std::optional<engine::Color> color = ShownCarColor();
  // Without that part of the car, the sliders keep their positions.
  if (!color) return;
  float h = 0, s = 0, v = 0;
  color->ToHSV(h, s, v);
  _hSlider->SetValue(h);
  _boxSlider->SetValue(s, v);
}

void ColorShop::UpdateColor() {
  if (Changed().Count() == 0) return;
  const engine::Vec2 box = _boxSlider->GetValue();
  Changed().Send(_hSlider->Value(), box.x, box.y, _carSelection->GetCarIndex());
}

void ColorShop::SaveColor() {
  MenuUIEvents::SendPurchaseConfiramtion(_price);
}

void ColorShop::TryBuy() {
  CurrencyEvents::SendDollarsRemoved(_price);
}

void ColorShop::Buy() {
  const int i = _carSelection->GetCarIndex();
  const engine::Vec2 box = _boxSlider->GetValue();
  Preferences::SetFloat(CarKey(keys_.h, i), _hSlider->Value());
  Preferences::SetFloat(CarKey(keys_.s, i), box.x);
  Preferences::SetFloat(CarKey(keys_.v, i), box.y);
  engine::Log::Info("Buy");
}

void ColorShop::ResetColor() {
  const int i = _carSelection->GetCarIndex();
  auto stored = [i](const char* bought, const char* fallback) {
    const std::string key = CarKey(bought, i);
    // HasKey decides, not the value, because a bought 0 is a valid component and must not trigger
    // the fallback. Each component is looked up separately.
    return Preferences::HasKey(key) ? Preferences::GetFloat(key)
                                    : Preferences::GetFloat(CarKey(fallback, i));
  };
  const float h = stored(keys_.h, keys_.fallbackH);
  const float s = stored(keys_.s, keys_.fallbackS);
  const float v = stored(keys_.v, keys_.fallbackV);
  // Must come before LoadColor, which reads the car: listeners have to repaint it first, or the
  // sliders would return to the preview.
  if (Changed().Count() > 0) Changed().Send(h, s, v, i);
  LoadColor();
}

engine::SceneObject* ColorShop::ShownCar() const {
  const auto& cars = _carSelection->Cars;
  const int i = _carSelection->GetCarIndex();
  // An index outside the list counts as no car, which the part lookups accept as null.
  if (i < 0 || i >= static_cast<int>(cars.size())) return nullptr;
  return cars[i];
}

}  // namespace Korvane::Menu
