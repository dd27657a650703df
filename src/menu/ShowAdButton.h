#pragma once
// Base of the buttons that ask for a rewarded advertisement paying `_adCost` dollars. The
// amount follows every broadcast on MenuUIEvents.OnAdCostSend heard since creation.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace Korvane::Menu {

// Subclasses that add hooks of their own call these too.
class ShowAdButton : public engine::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  void SetAdCost(int adCost);
  virtual void ShowAd();

  std::int32_t AdCost() const { return _adCost; }
  void Describe(nlohmann::json& out) const override;

 protected:
  std::int32_t _adCost = 100;
};

}  // namespace Korvane::Menu
