#include "content/city/ResultScreens.h"

#include <string>
#include <vector>

#include "content/common/Ui.h"
#include "src/core/SceneEvents.h"
#include "src/game/FailedLevelStatsPopUp.h"
#include "src/game/FinishedLevelStatsPopUp.h"
#include "src/game/LevelStatusPopUp.h"
#include "src/game/LoadNextWindowDelay.h"
#include "src/game/NextLevelButton.h"
#include "src/game/ResultBalanceText.h"
#include "src/game/RewardPopUp.h"

namespace content::city {
namespace {

using namespace Korvane::Game;

constexpr engine::Color kRow{0.16f, 0.19f, 0.25f, 1};
constexpr engine::Color kRowBorder{0.35f, 0.40f, 0.50f, 1};
constexpr engine::Color kFailed{0.85f, 0.25f, 0.25f, 1};

engine::SceneObject& AddBox(engine::SceneObject& parent, const std::string& name,
                            engine::Vec2 size) {
  return AddPanel(parent, name, At({0.5f, 0.5f}, {0, 10}, size)).Object();
}

// A caption on the left and a value on the right, inside a frame: the objects `prefix`
// + "Row" (the frame, a border around the row), "Caption" and "Text". The frame shows as
// a border only, so the labels stay readable when both turn red.
struct Row {
  engine::Image& frame;
  engine::Label& caption;
  engine::Label& value;
};

Row AddRow(engine::SceneObject& box, const std::string& prefix, const std::string& caption,
           float y) {
  auto& frame = AddPanel(box, prefix + "Row", At({0.5f, 1}, {0, y}, {540, 58}), kRowBorder);
  engine::SceneObject& inside = AddPanel(frame.Object(), prefix + "Inside", Fill(3), kRow).Object();
  auto& captionLabel =
      AddLabel(inside, prefix + "Caption", At({0, 0.5f}, {150, 0}, {270, 50}), caption, 28);
  captionLabel.alignment = engine::TextAlignment::Left;
  auto& value =
      AddLabel(inside, prefix + "Text", At({1, 0.5f}, {-100, 0}, {180, 50}), "", 32, colors::kGold);
  value.alignment = engine::TextAlignment::Right;
  return {frame, captionLabel, value};
}

// Shown once the reward pop-up is left: on to the next level, the same level again, or
// back to the garage.
engine::SceneObject& BuildLevelEndButtons(engine::SceneObject& finishPanel) {
  engine::SceneObject& group =
      AddUiObject(finishPanel, "LevelEndButtons", At({0.5f, 0}, {0, 80}, {760, 80}));
  // A second press during the scene switch would skip a level.
  auto& next = AddSelfDisablingButton(group, "ContinueButton", At({0.5f, 0.5f}, {0, 0}, {240, 70}),
                                      "NEXT LEVEL", colors::kAccept);
  auto& nextLevel = next.Object().AddComponent<NextLevelButton>();
  next.AddClickListener([&nextLevel] {
    nextLevel.IncreaseLevelIndex();
    SceneEvents::SendLoadLevels();
  });
  AddButton(group, "FinishRetryButton", At({0.5f, 0.5f}, {-260, 0}, {220, 70}), "RETRY")
      .AddClickListener([] { SceneEvents::SendLoadLevels(); });
  AddButton(group, "FinishExitButton", At({0.5f, 0.5f}, {260, 0}, {220, 70}), "GARAGE")
      .AddClickListener([] { SceneEvents::SendLoadGarage(); });
  group.SetActive(false);
  return group;
}

engine::SceneObject& BuildRewardPopUp(engine::SceneObject& finishPanel, engine::Label& hitCount,
                                      engine::SceneObject& levelEndButtons) {
  engine::SceneObject& box = AddBox(finishPanel, "RewardPopUp", {640, 400});
  AddLabel(box, "RewardTitle", At({0.5f, 1}, {0, -50}, {560, 56}), "REWARD", 40);
  AddPanel(box, "RewardCoin", At({0.5f, 1}, {-90, -130}, {60, 60}), colors::kGold, "coin");
  auto& rewardText =
      AddLabel(box, "RewardText", At({0.5f, 1}, {40, -130}, {200, 64}), "", 48, colors::kGold);
  rewardText.alignment = engine::TextAlignment::Left;

  engine::SceneObject& offer =
      AddUiObject(box, "RewardButtons", At({0.5f, 0}, {0, 160}, {600, 80}));
  auto& reward = box.AddComponent<RewardPopUp>(hitCount, rewardText, offer);
  AddButton(offer, "DoubleRewardButton", At({0.5f, 0.5f}, {-140, 0}, {260, 70}), "x2 WATCH AD",
            colors::kGold)
      .AddClickListener([&reward] { reward.PlayDoubleAdd(); });
  // Leaving pays the single reward (once: these buttons switch themselves off) and shows
  // the way on.
  auto leave = [&box, &levelEndButtons] {
    box.SetActive(false);
    levelEndButtons.SetActive(true);
  };
  AddSelfDisablingButton(offer, "NoThanksButton", At({0.5f, 0.5f}, {140, 0}, {260, 70}),
                         "NO THANKS", colors::kCancel)
      .AddClickListener([&reward, leave] {
        reward.SkipDoubleReward();
        leave();
      });
  AddSelfDisablingButton(box, "ContinueRacingButton", At({0.5f, 0}, {0, 60}, {300, 70}), "CONTINUE",
                         colors::kAccept)
      .AddClickListener([&reward, leave] {
        reward.ContinueRacing();
        leave();
      });
  box.SetActive(false);
  return box;
}

engine::SceneObject& BuildStatistics(engine::SceneObject& finishPanel, engine::Label& currentTime,
                                     engine::Label& hitCount, engine::SceneObject& rewardPopUp) {
  engine::SceneObject& box = AddBox(finishPanel, "FinishedLevelStatsPopUp", {640, 380});
  AddLabel(box, "FinishedStatsTitle", At({0.5f, 1}, {0, -50}, {560, 56}), "RESULTS", 40);
  const Row time = AddRow(box, "TimeMoney", "TIME BONUS", -130);
  const Row touch = AddRow(box, "TouchMoney", "NO-HIT BONUS", -200);
  const Row total = AddRow(box, "TotalMoney", "TOTAL", -290);
  box.AddComponent<FinishedLevelStatsPopUp>(currentTime, time.value, hitCount, touch.value,
                                            total.value);
  box.AddComponent<LoadNextWindowDelay>(&rewardPopUp);
  box.SetActive(false);
  return box;
}

// The balance, top right under the camera button, through the whole finish sequence.
void BuildResultBalance(engine::SceneObject& finishPanel) {
  AddBalance(finishPanel, "ResultBalance", "ResultBalanceText", At({1, 1}, {-140, -125}, {240, 60}))
      .Object()
      .AddComponent<ResultBalanceText>();
}

}  // namespace

// Built in reverse, each panel holding the one it hands over to; they are created in the
// order they appear, so each draws above the kit's own contents of the panel.
void BuildFinishScreens(engine::SceneObject& finishPanel, engine::Label& currentTime,
                        engine::Label& hitCount) {
  engine::SceneObject& banner =
      AddPanel(finishPanel, "LevelStatusPopUp", At({0.5f, 0.5f}, {0, 10}, {640, 160})).Object();
  AddLabel(banner, "LevelStatusText", At({0.5f, 0.5f}, {0, 0}, {600, 80}), "LEVEL COMPLETE", 56,
           colors::kGold);
  engine::SceneObject& levelEnd = BuildLevelEndButtons(finishPanel);
  engine::SceneObject& reward = BuildRewardPopUp(finishPanel, hitCount, levelEnd);
  engine::SceneObject& stats = BuildStatistics(finishPanel, currentTime, hitCount, reward);
  banner.AddComponent<LevelStatusPopUp>(&stats);
  BuildResultBalance(finishPanel);
}

engine::Label& BuildFailureScreen(engine::SceneObject& failurePanel) {
  engine::SceneObject& box = AddBox(failurePanel, "FailedLevelStatsPopUp", {640, 330});
  AddLabel(box, "FailedStatsTitle", At({0.5f, 1}, {0, -50}, {560, 56}), "LEVEL FAILED", 40,
           kFailed);
  const Row time = AddRow(box, "FailedTime", "TIME", -130);
  const Row hits = AddRow(box, "FailedHits", "HITS", -200);
  box.AddComponent<FailedLevelStatsPopUp>(
      time.value, std::vector<engine::Label*>{&time.caption, &time.value}, time.frame, hits.value,
      std::vector<engine::Label*>{&hits.caption, &hits.value}, hits.frame);
  AddButton(box, "RetryButton", At({0.5f, 0}, {-130, 55}, {220, 64}), "RETRY").AddClickListener([] {
    SceneEvents::SendLoadLevels();
  });
  AddButton(box, "ExitButton", At({0.5f, 0}, {130, 55}, {220, 64}), "GARAGE").AddClickListener([] {
    SceneEvents::SendLoadGarage();
  });
  return hits.value;
}

}  // namespace content::city
