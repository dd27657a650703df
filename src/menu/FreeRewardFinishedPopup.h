#pragma once
// Opens after every rewarded advertisement watched to the end in the garage and shows the
// amount the free-reward offer broadcast when the scene started.
#include "src/core/PopUp.h"

namespace engine {
class Label;
}

namespace Korvane::Menu {

class FreeRewardFinishedPopup : public PopUp {
 public:
  explicit FreeRewardFinishedPopup(engine::Label* rewardText) : _rewardText(rewardText) {}

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void SetTextCost(int cost);

 private:
  engine::Label* _rewardText;
};

}  // namespace Korvane::Menu
