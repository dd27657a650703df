#pragma once
// A button that claims a daily reward: it pays `reward` dollars, records the moment of the
// claim, advances the streak and then turns itself off. The take button is a plain
// BaseReward; the day tiles are Rewards.
#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/services/DateTime.h"

namespace engine {
class Button;
}

namespace Korvane::Menu::DailyReward {

class BaseReward : public engine::Component {
 public:
  static constexpr const char* LastTimePrefName = "DailyRewardLastClaimTime";
  static constexpr const char* StreakPrefName = "DailyRewardStreak";

  explicit BaseReward(std::int32_t amount = 0) : reward(amount) {}

  // Dollars a claim through this component pays.
  std::int32_t reward;

  // Subclasses that add hooks of their own call these too.
  void BeforeFirstFrame() override;
  void OnDestroyed() override;
  // Takes the button of this object and claims on its press.
  virtual void Initialize();

  void GetReward();
  // Writes the time in the device culture's general form, to the whole second; without a
  // time the stored claim time is deleted.
  void SetLastClaimTime(std::optional<engine::DateTime> time);
  void SetNewStreak();
  void DisableButton();

  void Describe(nlohmann::json& out) const override;

 protected:
  engine::Button* _button = nullptr;

 private:
  int _clickListener = 0;
};

}  // namespace Korvane::Menu::DailyReward
