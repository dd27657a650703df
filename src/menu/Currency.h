#pragma once
// The wallet: the only code that changes the player's balance. It keeps no copy; the
// preference store holds the one true balance, so every scene sees the same amount.
#include <cstdint>

#include "engine/Component.h"

namespace Korvane::Menu {

class Currency : public engine::Component {
 public:
  static constexpr const char* DollarsPref = "Dollars";

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void AddDollars(int amount);
  void RemoveDollars(int amount);

  // The stored balance, 0 when nothing is stored.
  std::int32_t dollars() const;

 private:
  void dollars(std::int32_t value);
};

}  // namespace Korvane::Menu
