/*
 * Builds the finish and failure panels of a level without the level itself, and records what their
 * windows send out. LoadPanels creates both panels hidden; Pass and Fail then write the labels the
 * game would have filled, show one panel and run a frame. The recorder turns events from the
 * shared channels into text entries, in the order they arrive. Tests reach the objects by name, so
 * the names given in the builders are part of the fixture's interface.
 */
#include "game/ResultPanelsFixture.h"

#include <stdexcept>

#include "engine/SceneManager.h"
#include "src/game/FailedLevelStatsPopUp.h"
#include "src/game/FinishedLevelStatsPopUp.h"
#include "src/game/LevelStatusPopUp.h"
#include "src/game/LoadNextWindowDelay.h"
#include "src/game/NextLevelButton.h"
#include "src/game/RewardPopUp.h"

namespace test {

using namespace Korvane::Game;

// The channels outlive a single test and call back into this object, so every Listen needs a Stop
// before the recorder goes.
void ResultRecorder::Listen() {
  Korvane::Menu::CurrencyEvents::OnDollarsAdded.Subscribe(this, &ResultRecorder::Paid);
  AdsEvents::OnShowRewardedButtonClicked.Subscribe(this, &ResultRecorder::AskedForAd);
  Korvane::Analytics::AnalyticsEvents::OnMultipleEventButtonClicked.Subscribe(
      this, &ResultRecorder::Reported);
}

// Mirrors Listen pair by pair, with the same object and method; a subscription added there has to
// be taken back here.
void ResultRecorder::Stop() {
  Korvane::Menu::CurrencyEvents::OnDollarsAdded.Unsubscribe(this, &ResultRecorder::Paid);
  AdsEvents::OnShowRewardedButtonClicked.Unsubscribe(this, &ResultRecorder::AskedForAd);
  Korvane::Analytics::AnalyticsEvents::OnMultipleEventButtonClicked.Unsubscribe(
      this, &ResultRecorder::Reported);
}

void ResultRecorder::Reported(int level, Korvane::Analytics::MultipleEventButtons button) {
  // Indexed by the button's number, so the names have to stand in the order of the enum, and a new
  // button needs its name here. Number 1 at level 3 gives "report DoubleMoney 3".
  const char* names[] = {"LevelCompleted", "DoubleMoney", "NoThanks", "ContinueRace"};
  entries.push_back(std::string("report ") + names[static_cast<int>(button)] + " " +
                    std::to_string(level));
}

void ResultPanelsFixture::SetUp() {
  SpineFixture::SetUp();
  recorder.Listen();
}

void ResultPanelsFixture::TearDown() {
  // Unsubscribes before the base class tears down, so nothing sent during that step is recorded.
  recorder.Stop();
  SpineFixture::TearDown();
}

namespace {

// The label belongs to the new child object; the reference is good only as long as the scene is.
engine::Label& AddLabel(engine::SceneObject& parent, const std::string& name,
                        engine::Color colour = kRowColour) {
  auto& label = parent.AddChild(name).AddComponent<engine::Label>();
  label.color = colour;
  return label;
}

void BuildFinishPanel(engine::Scene& scene, int moneyMultiplier) {
  // The clock and the hit count hang on the panel itself, not on a window, as more than one window
  // uses them: the hit count goes to both the statistics and the reward.
  engine::SceneObject& panel = scene.CreateRoot("FinishPanel");
  engine::Label& clock = AddLabel(panel, "CurrentTime");
  engine::Label& hits = AddLabel(panel, "HitCount");

  // All three windows are created before any gets its component, because each is handed the next:
  // the banner gets the statistics, and the statistics get the reward.
  engine::SceneObject& banner = panel.AddChild("LevelStatusPopUp");
  engine::SceneObject& stats = panel.AddChild("FinishedLevelStatsPopUp");
  engine::SceneObject& reward = panel.AddChild("RewardPopUp");
  banner.AddComponent<LevelStatusPopUp>(&stats);

  // C++ leaves the order in which arguments are evaluated open, so the three money labels may
  // become children in any order. Find them by name, not by index.
  stats
      .AddComponent<FinishedLevelStatsPopUp>(clock, AddLabel(stats, "TimeMoneyText"), hits,
                                             AddLabel(stats, "TouchMoneyText"),
                                             AddLabel(stats, "TotalMoneyText"))
      .MoneyMultiplier = moneyMultiplier;
  stats.AddComponent<LoadNextWindowDelay>(&reward);
  stats.SetActive(false);

  engine::Label& rewardText = AddLabel(reward, "RewardText");
  // Groups the two offer buttons so that the pop-up can be given them as one object; the buttons
  // for racing on and for the next level stay outside it.
  engine::SceneObject& offer = reward.AddChild("RewardButtons");
  offer.AddChild("DoubleRewardButton");
  offer.AddChild("NoThanksButton");
  reward.AddChild("ContinueRacingButton");
  reward.AddChild("NextLevelButton").AddComponent<NextLevelButton>();
  reward.AddComponent<RewardPopUp>(hits, rewardText, offer);
  reward.SetActive(false);
  // Hides the panel as a whole. The banner's own switch stays on, so it is the one window that
  // appears when Pass shows the panel.
  panel.SetActive(false);
}

void BuildFailurePanel(engine::Scene& scene) {
  engine::SceneObject& panel = scene.CreateRoot("FailurePanel");
  engine::Label& hits = AddLabel(panel, "FailHitCount");
  engine::SceneObject& stats = panel.AddChild("FailedLevelStatsPopUp");
  engine::SceneObject& timeRow = stats.AddChild("FailedTimeRow");
  auto& timeFrame = timeRow.AddComponent<engine::Image>();
  timeFrame.color = kFrameColour;
  engine::Label& timeCaption = AddLabel(timeRow, "FailedTimeCaption");
  engine::Label& time = AddLabel(timeRow, "FailedTimeText");
  engine::SceneObject& hitsRow = stats.AddChild("FailedHitsRow");
  auto& hitsFrame = hitsRow.AddComponent<engine::Image>();
  hitsFrame.color = kFrameColour;
  engine::Label& hitsCaption = AddLabel(hitsRow, "FailedHitsCaption");
  engine::Label& hitsText = AddLabel(hitsRow, "FailedHitsText");
  // The time label goes in twice, by itself and together with its caption as the row's labels. The
  // hits text is passed only among its row's labels.
  stats.AddComponent<FailedLevelStatsPopUp>(
      time, std::vector<engine::Label*>{&timeCaption, &time}, timeFrame, hits,
      std::vector<engine::Label*>{&hitsCaption, &hitsText}, hitsFrame);
  panel.SetActive(false);
}

}  // namespace

void ResultPanelsFixture::LoadPanels(int moneyMultiplier) {
  Load("Panels", [moneyMultiplier](engine::Scene& scene) {
    BuildFinishPanel(scene, moneyMultiplier);
    BuildFailurePanel(scene);
  });
  Frames(1);
}

// The texts are written before the panel is shown, so that a window reading them as it appears
// finds this result and not the previous text.
void ResultPanelsFixture::Pass(const std::string& clock, const std::string& hits) {
  Get("CurrentTime").GetComponent<engine::Label>()->text = clock;
  Get("HitCount").GetComponent<engine::Label>()->text = hits;
  Get("FinishPanel").SetActive(true);
  Frames(1);
}

void ResultPanelsFixture::Fail(const std::string& hits) {
  Get("FailHitCount").GetComponent<engine::Label>()->text = hits;
  // Fills the row's own text as well as the count on the panel, since they are separate labels.
  Get("FailedHitsText").GetComponent<engine::Label>()->text = hits;
  Get("FailurePanel").SetActive(true);
  Frames(1);
}

// Turns a failed search into an exception that names the object, so callers can use the reference
// without a null check. It has to find hidden objects too: Pass and Fail fetch their panels while
// these are still inactive.
engine::SceneObject& ResultPanelsFixture::Get(const std::string& name) const {
  engine::SceneObject* found = engine::SceneManager::Active()->Find(name);
  if (!found) throw std::runtime_error("no single object named " + name);
  return *found;
}

// Returns a copy, which stays valid after the scene changes. The named object must carry a label,
// as Get checks only that the object exists.
std::string ResultPanelsFixture::Text(const std::string& name) const {
  return Get(name).GetComponent<engine::Label>()->text;
}

engine::Color ResultPanelsFixture::LabelColour(const std::string& name) const {
  return Get(name).GetComponent<engine::Label>()->color;
}

engine::Color ResultPanelsFixture::ImageColour(const std::string& name) const {
  return Get(name).GetComponent<engine::Image>()->color;
}

}  // namespace test
