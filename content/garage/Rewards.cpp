/*
 * Builds the garage's reward controls on one canvas: the button that opens the free-reward offer,
 * the offer, the pop-up naming the amount won, and the daily-reward row. The builders lay out
 * panels and labels through the Ui helpers, attach a component that holds the behaviour, and hand
 * it the labels or tiles it works with. Click listeners then call one method of that component.
 * The amounts come from the constants in Rewards.h, and the number of day tiles follows from the
 * length of that table.
 */
#include "content/garage/Rewards.h"

#include <string>
#include <vector>

#include "content/common/Ui.h"
#include "src/menu/FreeRewardCancelButton.h"
#include "src/menu/FreeRewardFinishedPopup.h"
#include "src/menu/FreeRewardPopup.h"
#include "src/menu/FreeRewardShowAdButton.h"
#include "src/menu/FreeRewardShowPopupButton.h"
#include "src/menu/daily_reward/BaseReward.h"
#include "src/menu/daily_reward/DailyReward.h"
#include "src/menu/daily_reward/Reward.h"
#include "src/menu/daily_reward/RewardData.h"
#include "src/menu/daily_reward/TakeReward.h"

namespace content {
namespace {

using namespace Korvane::Menu;
namespace daily = Korvane::Menu::DailyReward;

constexpr engine::Color kShade{0, 0, 0, 0.6f};
constexpr engine::Color kTile{0.20f, 0.45f, 0.85f, 1};

// Filled once, on the first call, and shared: each day tile is handed the address of this one
// object, which stays valid until the program ends. A local RewardData in the tile builder would
// leave that address dangling.
const daily::RewardData& DailyRewardLooks() {
  static const daily::RewardData looks = [] {
    daily::RewardData data("DailyRewardLooks");
    data.defaultForeground = "coin";
    data.lockedForeground = "lock";
    data.activeBackground = "button";
    data.lockedBackground = "panel";
    data.currencySign = "$";
    return data;
  }();
  return looks;
}

// References to the two objects of a pop-up: the shade, which gets the pop-up's component, and the
// centred box, its child, which holds the labels and buttons. It owns neither.
struct Modal {
  engine::SceneObject& popup;
  engine::SceneObject& box;
};

// A full-screen shade that takes the pointer, so nothing behind the pop-up can be
// pressed, and the pop-up's box on it.
Modal AddModal(engine::SceneObject& canvas, const std::string& name, engine::Vec2 boxSize) {
  engine::SceneObject& popup = AddPanel(canvas, name, Fill(), kShade, "").Object();
  return {popup, AddPanel(popup, name + "Box", At({0.5f, 0.5f}, {0, 0}, boxSize)).Object()};
}

// On the garage's main menu when there is one, so it hides with the menu while a tuning
// window is open.
void BuildFreeRewardButton(engine::SceneObject& canvas) {
  // Looked up once, while building, so the main menu must already be on the canvas. Otherwise the
  // button lands on the canvas itself and does not hide with the menu.
  engine::SceneObject* mainMenu = canvas.Child("MainMenu");
  auto& button = AddButton(mainMenu ? *mainMenu : canvas, "FreeRewardShowPopupButton",
                           At({0, 1}, {130, -272}, {220, 56}), "FREE $", colors::kGold);
  auto& showPopup = button.Object().AddComponent<FreeRewardShowPopupButton>();
  // The listener outlives this function, but showPopup refers to the component on the button's
  // object, not to a local, so the captured reference holds for as long as that component does.
  button.AddClickListener([&showPopup] { showPopup.ShowPopUp(); });
}

void BuildFinishedPopup(engine::SceneObject& canvas) {
  const auto [popup, box] = AddModal(canvas, "FreeRewardFinishedPopup", {520, 300});
  AddLabel(box, "FreeRewardFinishedTitle", At({0.5f, 1}, {0, -50}, {460, 56}), "YOU GOT", 34);
  AddPanel(box, "FreeRewardCoin", At({0.5f, 0.5f}, {-90, 10}, {56, 56}), colors::kGold, "coin");
  auto& amount = AddLabel(box, "FreeRewardAmount", At({0.5f, 0.5f}, {50, 10}, {200, 60}), "", 44,
                          colors::kGold);
  // Left-aligned so the number starts at the same spot whatever its digit count. The label is 200
  // wide around x = 50, so its text begins at -50, just right of the coin's edge at -62.
  amount.alignment = engine::TextAlignment::Left;
  auto& finished = popup.AddComponent<FreeRewardFinishedPopup>(&amount);
  AddButton(box, "FreeRewardFinishedCloseButton", At({0.5f, 0}, {0, 55}, {200, 60}), "OK",
            colors::kAccept)
      .AddClickListener([&finished] { finished.DisablePopUp(); });
}

void BuildOfferPopup(engine::SceneObject& canvas) {
  const auto [popup, box] = AddModal(canvas, "FreeRewardPopup", {620, 320});
  AddLabel(box, "FreeRewardTitle", At({0.5f, 1}, {0, -50}, {560, 56}), "FREE DOLLARS", 36);
  // The text and the component take the same constant, so the sum promised is the sum the offer
  // works with: "Watch an ad and get 1000$".
  auto& offerText = AddLabel(box, "FreeRewardText", At({0.5f, 0.5f}, {0, 20}, {560, 50}),
                             "Watch an ad and get " + std::to_string(kFreeRewardDollars) + "$", 28,
                             colors::kGold);
  popup.AddComponent<FreeRewardPopup>(&offerText, kFreeRewardDollars);

  auto& watch = AddButton(box, "FreeRewardShowAdButton", At({0.5f, 0}, {-120, 60}, {200, 64}),
                          "WATCH", colors::kAccept);
  auto& showAd = watch.Object().AddComponent<FreeRewardShowAdButton>();
  watch.AddClickListener([&showAd] { showAd.ShowAd(); });

  auto& cancel = AddButton(box, "FreeRewardCancelButton", At({0.5f, 0}, {120, 60}, {200, 64}),
                           "CLOSE", colors::kCancel);
  auto& hide = cancel.Object().AddComponent<FreeRewardCancelButton>();
  cancel.AddClickListener([&hide] { hide.HidePopUp(); });
}

// A tile shows its day; the pointer passes through it to the box, so a day is claimed
// with the take button only and a day cannot be paid twice by pressing both.
daily::Reward& AddDayTile(engine::SceneObject& row, int day, float x) {
  const std::string name = "Day" + std::to_string(day);
  auto& background = AddPanel(row, name, At({0.5f, 0.5f}, {x, 0}, {120, 160}), kTile);
  background.raycastTarget = false;
  engine::SceneObject& tile = background.Object();
  tile.AddComponent<engine::Button>();
  auto& foreground =
      AddPanel(tile, name + "Icon", At({0.5f, 0.5f}, {0, 5}, {56, 56}), colors::kGold, "coin");
  foreground.raycastTarget = false;
  auto& dayText = AddLabel(tile, name + "DayText", At({0.5f, 1}, {0, -22}, {110, 36}),
                           "DAY " + std::to_string(day), 24);
  auto& rewardText =
      AddLabel(tile, name + "RewardText", At({0.5f, 0}, {0, 24}, {110, 36}), "", 26, colors::kGold);
  // Days count from 1 and the table from 0, so day 1 pays element 0 (100) and day 7 element 6
  // (1000). The day must lie between 1 and the table's length.
  return tile.AddComponent<daily::Reward>(kDailyRewardDollars[day - 1], &DailyRewardLooks(),
                                          &foreground, &background, &dayText, &rewardText);
}

void BuildDailyRewardPopup(engine::SceneObject& canvas) {
  const auto [popup, box] = AddModal(canvas, "DailyReward", {1060, 470});
  AddLabel(box, "DailyRewardTitle", At({0.5f, 1}, {0, -45}, {600, 56}), "DAILY REWARD", 38);

  engine::SceneObject& row =
      AddUiObject(box, "DailyRewardDays", At({0.5f, 0.5f}, {0, 10}, {980, 170}));
  std::vector<daily::Reward*> tiles;
  // A longer table adds tiles by itself, but the row is 980 wide: seven tiles take 6 * 138 + 120 =
  // 948, and an eighth would need 1086.
  constexpr int kDays = static_cast<int>(std::size(kDailyRewardDollars));
  // Centres the tiles on x = 0. The middle of days 1 to 7 is 4, so day 1 stands at (1 - 4) * 138 =
  // -414, day 4 at 0 and day 7 at 414. Dividing by 2.0f keeps the half step an even number of days
  // would need.
  for (int day = 1; day <= kDays; ++day)
    tiles.push_back(&AddDayTile(row, day, (day - (kDays + 1) / 2.0f) * 138));

  auto& takeButton =
      AddButton(box, "TakeReward", At({0.5f, 0}, {0, 60}, {260, 70}), "TAKE", colors::kAccept);
  auto& take = takeButton.Object().AddComponent<daily::BaseReward>(kDailyRewardDollars[0]);
  takeButton.Object().AddComponent<daily::TakeReward>();

  // Comes after the tiles and the take button because it receives pointers to both. The tiles are
  // in day order, so the first entry is day 1.
  auto& daily = popup.AddComponent<daily::DailyReward>(tiles, &take);
  AddButton(box, "DailyRewardCloseButton", At({1, 1}, {-40, -40}, {56, 56}), "X", colors::kCancel)
      .AddClickListener([&daily] { daily.HidePopup(); });
}

}  // namespace

void BuildGarageRewards(engine::Scene& /*scene*/, engine::SceneObject& canvas) {
  BuildFreeRewardButton(canvas);
  BuildFinishedPopup(canvas);
  BuildOfferPopup(canvas);
  BuildDailyRewardPopup(canvas);
}

}  // namespace content
