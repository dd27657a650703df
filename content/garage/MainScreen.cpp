// The garage's main screen: balance, browsing, price panel, stats, play and tuning
// buttons and the bottom bar.
#include "content/common/Ui.h"
#include "content/garage/GarageMenus.h"
#include "content/garage/GarageSections.h"
#include "src/menu/BestText.h"
#include "src/menu/BuyButton.h"
#include "src/menu/CarSelection.h"
#include "src/menu/CarStatsDisplay.h"
#include "src/menu/CurrencyText.h"
#include "src/menu/Downbar.h"
#include "src/menu/LinkButton.h"
#include "src/menu/PlayButton.h"
#include "src/menu/PriceText.h"
#include "src/menu/TuningButton.h"
#include "src/menu/levels_window/LevelsCount.h"
#include "src/ui/Lock.h"

namespace content::garage {
namespace {

using namespace Korvane::Menu;

// Measured from the left edge of the 380-wide panel, the sign covers 14 to 54, the amount 55 to
// 205 and the button 221 to 371. Widening one of them means moving its neighbours.
void BuildPricePanel(engine::SceneObject& menu, CarSelection& catalogue) {
  engine::SceneObject& panel =
      AddPanel(menu, "PricePanel", At({0.5f, 0}, {0, 190}, {380, 76})).Object();
  AddLabel(panel, "PriceSign", At({0, 0.5f}, {34, 0}, {40, 60}), "$", 34, colors::kGold);
  AddLabel(panel, "PriceText", At({0, 0.5f}, {130, 0}, {150, 60}), "", 34, colors::kGold)
      .Object()
      .AddComponent<PriceText>();
  AddButton(panel, "BuyButton", At({1, 0.5f}, {-84, 0}, {150, 58}), "BUY", colors::kAccept)
      .Object()
      .AddComponent<BuyButton>(catalogue);
}

void BuildStats(engine::SceneObject& menu) {
  engine::SceneObject& stats =
      AddPanel(menu, "CarStatsDisplay", At({0, 1}, {180, -150}, {320, 180})).Object();
  // The order of the names decides which slider becomes which constructor argument below, so
  // reordering them here alone would show a stat under the wrong label.
  const char* names[] = {"Speed", "Handling", "Offroad"};
  engine::Slider* sliders[3];
  for (int row = 0; row < 3; ++row) {
    // Rows sit at 55, 0 and -55 around the middle of the panel, inside its half height of 90.
    const float y = 55 - 55.0f * row;
    AddLabel(stats, std::string(names[row]) + "Label", At({0, 0.5f}, {60, y}, {110, 40}),
             names[row], 22);
    sliders[row] =
        &AddSlider(stats, std::string(names[row]) + "Slider", At({1, 0.5f}, {-100, y}, {170, 14}));
    sliders[row]->interactable = false;  // a display, not a control
  }
  stats.AddComponent<CarStatsDisplay>(*sliders[0], *sliders[1], *sliders[2]);
}

// The counter must exist before the race-type window announces the progress.
void BuildDownbar(engine::SceneObject& menu) {
  // The anchors span the parent's bottom edge, so a width of 0 means the full width. A height of
  // 80 centred 40 units up puts the bar flush with the bottom.
  engine::SceneObject& bar = AddPanel(menu, "Downbar", {{0, 0}, {1, 0}, {0, 40}, {0, 80}}).Object();
  bar.AddComponent<Downbar>();
  auto& link = AddButton(bar, "LinkButton", At({0, 0.5f}, {120, 0}, {200, 56}), "MORE GAMES");
  auto& opener = link.Object().AddComponent<LinkButton>(kLinkButtonAddress);
  link.AddClickListener([&opener] { opener.Open(); });

  engine::SceneObject& badge = AddUiObject(bar, "CareerBadge", At({0.5f, 0.5f}, {0, 0}, {300, 56}));
  AddLabel(badge, "CareerBadgeTitle", At({0, 0.5f}, {80, 0}, {160, 50}), "CAREER", 26);
  // The number ends where the sign begins, so "0" and "100" both read as one figure.
  auto& count =
      AddLabel(badge, "LevelsCount", At({1, 0.5f}, {-90, 0}, {80, 50}), "0", 28, colors::kGold);
  // The figure's box ends 50 units from the badge's right edge, exactly where the sign's box
  // begins. Moving or resizing either one opens a gap or an overlap.
  count.alignment = engine::TextAlignment::Right;
  count.Object().AddComponent<LevelsWindow::LevelsCount>();
  AddLabel(badge, "LevelsCountPercent", At({1, 0.5f}, {-35, 0}, {30, 50}), "%", 28, colors::kGold)
      .alignment = engine::TextAlignment::Left;
}

}  // namespace

// The component goes on the label, which is what AddBalance returns, not on the panel. The panel
// shares its centre line and width with the two tuning buttons, with a gap of 20 above the first.
void BuildBalance(engine::SceneObject& canvas) {
  AddBalance(canvas, "Balance", "CurrencyText", At({1, 1}, {-140, -44}, {240, 60}))
      .Object()
      .AddComponent<CurrencyText>();
}

// Everything here hangs under one "MainMenu" group, so hiding that object hides the whole screen.
// The balance is built separately on the canvas and stays visible.
MainScreen BuildMainScreen(engine::SceneObject& canvas, CarSelection& catalogue) {
  engine::SceneObject& menu = AddUiObject(canvas, "MainMenu", Fill());

  auto& left = AddButton(menu, "LeftArrow", At({0, 0.5f}, {80, 0}, {96, 96}), "", colors::kText,
                         "arrow-left");
  // The arrows hold a reference to the catalogue, which lives on another root, so it must outlast
  // their clicks.
  left.AddClickListener([&catalogue] { catalogue.SelectLeft(); });
  auto& right = AddButton(menu, "RightArrow", At({1, 0.5f}, {-80, 0}, {96, 96}), "", colors::kText,
                          "arrow-right");
  right.AddClickListener([&catalogue] { catalogue.SelectRight(); });

  AddLabel(menu, "BestText", At({0.5f, 1}, {0, -95}, {420, 56}), "YOUR CAR", 36, colors::kGold)
      .Object()
      .AddComponent<BestText>();
  // Over the shown car while it is not owned; it lets the pointer through to the orbit.
  auto& lock = AddPanel(menu, "Lock", At({0.5f, 0.5f}, {0, 150}, {84, 84}), colors::kText, "lock");
  lock.raycastTarget = false;
  lock.Object().AddComponent<Lock>();
  BuildPricePanel(menu, catalogue);
  BuildStats(menu);

  auto& customise =
      AddButton(menu, "CustomisationButton", At({1, 1}, {-140, -124}, {240, 60}), "CUSTOMISE");
  // No click listener is attached to either tuning button here; both are handed back in the result
  // for the tuning windows' builder.
  customise.Object().AddComponent<TuningButton>(kDisabledPicture);
  auto& upgrade =
      AddButton(menu, "UpgradeMenuButton", At({1, 1}, {-140, -194}, {240, 60}), "UPGRADE");
  upgrade.Object().AddComponent<TuningButton>(kDisabledPicture);

  auto& play =
      AddButton(menu, "PlayButton", At({1, 0}, {-140, 160}, {240, 84}), "PLAY", colors::kAccept);
  auto& playLogic = play.Object().AddComponent<PlayButton>(kDisabledPicture);
  // A press only asks for the choice of race type; it does not start a race itself.
  play.AddClickListener([&playLogic] { playLogic.ShowTypeOfRace(); });

  BuildDownbar(menu);
  // The last two pointers have the same type, so swapping them would still compile; keep the order
  // of the struct's fields.
  return {&menu, &customise.Object(), &upgrade.Object()};
}

}  // namespace content::garage
