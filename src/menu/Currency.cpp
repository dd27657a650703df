#include "src/menu/Currency.h"

#include <algorithm>
#include <limits>

#include "engine/Preferences.h"
#include "src/core/CurrencyEvents.h"

namespace Korvane::Menu {

namespace {

// The balance is a signed 32-bit count; a sum that leaves that range stops at its edge
// rather than wrapping into a balance of the opposite sign.
std::int32_t Saturated(std::int64_t sum) {
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(sum, low, high));
}

}  // namespace

void Currency::BeforeFirstFrame() {
  CurrencyEvents::OnDollarsAdded.Subscribe(this, &Currency::AddDollars);
  CurrencyEvents::OnDollarsRemoved.Subscribe(this, &Currency::RemoveDollars);
  CurrencyEvents::SendDollarsChanged(dollars());
}

void Currency::OnDestroyed() {
  CurrencyEvents::OnDollarsAdded.Unsubscribe(this, &Currency::AddDollars);
  CurrencyEvents::OnDollarsRemoved.Unsubscribe(this, &Currency::RemoveDollars);
}

void Currency::AddDollars(int amount) {
  dollars(Saturated(std::int64_t{dollars()} + amount));
  CurrencyEvents::SendDollarsChanged(dollars());
}

void Currency::RemoveDollars(int amount) {
  if (dollars() < amount) {
    CurrencyEvents::SendDollarsDeficient();
    return;
  }
  dollars(Saturated(std::int64_t{dollars()} - amount));
  CurrencyEvents::SendDollarsChanged(dollars());
  CurrencyEvents::SendDollarsSuccesfull();
}

std::int32_t Currency::dollars() const {
  return engine::Preferences::GetInt(DollarsPref, 0);
}

void Currency::dollars(std::int32_t value) {
  engine::Preferences::SetInt(DollarsPref, value);
}

}  // namespace Korvane::Menu
