#pragma once
// The free-reward offer: dollars for one watched rewarded advertisement. Before its first
// frame it hands its amount to every show-ad button of the scene and to the finished
// pop-up, so whatever asks for an advertisement here asks for this amount.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "src/core/PopUp.h"

namespace engine {
class Label;
}

namespace Korvane::Menu {

class FreeRewardPopup : public PopUp {
 public:
  // `rewardText` is the offer's own label; its text is authored.
  explicit FreeRewardPopup(engine::Label* rewardText, std::int32_t adCost = 1000)
      : _adCost(adCost), _rewardText(rewardText) {}

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void Describe(nlohmann::json& out) const override;

 private:
  std::int32_t _adCost;
  [[maybe_unused]] engine::Label* _rewardText;
};

}  // namespace Korvane::Menu
