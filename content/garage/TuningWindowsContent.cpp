// The customisation window with its five tabs and the upgrade window; the shops inside
// them come from TuningShops.h.
#include <string>

#include "content/common/Ui.h"
#include "content/garage/GarageSections.h"
#include "content/garage/TuningShops.h"
#include "src/menu/HeaderButton.h"
#include "src/menu/TuningButton.h"
#include "src/menu/TuningWindows.h"

namespace content::garage {
namespace {

using Korvane::Menu::HeaderButton;
using Korvane::Menu::TuningButton;
using Korvane::Menu::TuningWindows;

// Spans the window's full width; 80 high with its centre 40 below the top edge, it covers exactly
// the top 80 units.
const Place kHeader{{0, 1}, {1, 1}, {0, -40}, {0, 80}};

// A header bar with a back button on the left and the title beside it: the banner
// takes the top centre, and a title there would be under it.
engine::Button& AddHeader(engine::SceneObject& window, const std::string& prefix,
                          const std::string& title) {
  // Opaque: a tab's header lies over its window's, whose title must not show through.
  engine::Color bar = colors::kPanel;
  bar.a = 1;
  engine::SceneObject& header = AddPanel(window, prefix + "Header", kHeader, bar).Object();
  // The back button ends at 100 + 80 = 180 and the title begins at 340 - 140 = 200, so a wider
  // button needs the title moved.
  AddLabel(header, prefix + "Title", At({0, 0.5f}, {340, 0}, {280, 56}), title, 34).alignment =
      engine::TextAlignment::Left;
  return AddButton(header, prefix + "BackButton", At({0, 0.5f}, {100, 0}, {160, 56}), "BACK",
                   colors::kCancel);
}

// One row per tab: what the loop in BuildCustomisationWindow needs to make a tab's button, its
// window, its camera move and its shop.
struct Tab {
  const char* name;  // "Paint" gives PaintTab, PaintWindow, PaintBackButton
  const char* caption;
  // A pointer to a member function, since the table exists before any TuningWindows does; the
  // loop's listener supplies the object to call it on.
  void (TuningWindows::*moveCamera)();
  ShopBuilder buildShop;
};

// The order here is the order on screen, left to right. The loop's bound of 5 and its 0.2 spacing
// are written for five rows, so a change in the number of tabs has to change them too.
const Tab kTabs[] = {
    {"Paint", "PAINT", &TuningWindows::MoveCameraToPaintWindow, BuildPaintShop},
    {"Rims", "RIMS", &TuningWindows::MoveCameraToRimsWindow, BuildRimsShop},
    {"Glass", "WINDOWS", &TuningWindows::MoveCameraToGlassWindow, BuildGlassShop},
    {"Stance", "STANCE", &TuningWindows::MoveCameraToCollapseWindow, BuildStanceShop},
    {"Neon", "NEON", &TuningWindows::MoveCameraToNeonWindow, BuildNeonShop},
};

// Moves between three states by switching objects on and off: the main menu, this window with its
// tab bar, and this window with one tab open. The main screen's menu and customisation button must
// already exist, and the button must carry both a TuningButton and an engine::Button, as they are
// dereferenced directly.
void BuildCustomisationWindow(engine::SceneObject& canvas, const MainScreen& mainScreen,
                              Korvane::Menu::CarSelection& catalogue) {
  engine::SceneObject& window = AddUiObject(canvas, "CustomisationWindow", Fill());
  auto& tabsLogic = window.AddComponent<TuningWindows>();
  // Refers to the menu object itself, so the listeners below do not need the MainScreen struct to
  // live on after this call.
  engine::SceneObject& menu = *mainScreen.menu;
  auto& tuning = *mainScreen.customisationButton->GetComponent<TuningButton>();

  auto& leave = AddHeader(window, "Customisation", "CUSTOMISE");
  auto& leaveLogic = leave.Object().AddComponent<HeaderButton>();
  // The cancel message goes out first, while the button's own window is still active; only then do
  // the window and the menu change places.
  leave.AddClickListener([&leaveLogic, &window, &menu] {
    leaveLogic.SendTuningButtonCancelled();
    window.SetActive(false);
    menu.SetActive(true);
  });

  engine::SceneObject& tabs =
      AddPanel(window, "CustomisationTabs", {{0, 0}, {1, 0}, {0, 50}, {0, 100}}).Object();
  for (int i = 0; i < 5; ++i) {
    const Tab& tab = kTabs[i];
    // A child of the customisation window that fills it. Its header covers the window's own, so
    // with a tab open the back button in view leads to the tab bar and not to the main menu.
    engine::SceneObject& tabWindow = AddUiObject(window, std::string(tab.name) + "Window", Fill());
    auto& back = AddHeader(tabWindow, tab.name, tab.caption);
    auto& backLogic = back.Object().AddComponent<HeaderButton>();
    back.AddClickListener([&backLogic, &tabWindow, &tabs] {
      backLogic.ReturnToCustomize();
      tabWindow.SetActive(false);
      tabs.SetActive(true);
    });
    tab.buildShop(tabWindow, catalogue);
    // Hidden once its shop is built, so the customisation window first opens on the tab bar.
    tabWindow.SetActive(false);

    // Anchored at 0.1, 0.3, 0.5, 0.7 and 0.9 of the bar's width, the centres of five equal parts.
    auto& open = AddButton(tabs, std::string(tab.name) + "Tab",
                           At({0.1f + 0.2f * i, 0.5f}, {0, 0}, {200, 70}), tab.caption);
    // The method pointer is copied into the listener, while tabWindow and the others refer to
    // objects that outlast the loop. Hiding the tab bar here is undone by the tab's back button.
    open.AddClickListener([&tabsLogic, &tuning, &tabWindow, &tabs, move = tab.moveCamera] {
      (tabsLogic.*move)();
      tuning.OnTuningButtonsClicked();
      tabs.SetActive(false);
      tabWindow.SetActive(true);
    });
  }

  // This button already stands on the main screen; its listener is added here because the window
  // it opens is made in this function.
  auto& open = *mainScreen.customisationButton->GetComponent<engine::Button>();
  open.AddClickListener([&tuning, &window, &menu] {
    tuning.SendCustomisationButtonClicked();
    menu.SetActive(false);
    window.SetActive(true);
  });
  window.SetActive(false);
}

// Follows the same open and leave steps as the customisation window, but without tabs: the upgrade
// buttons sit straight in the window, so no TuningWindows is needed. The upgrade button must
// likewise carry a TuningButton and an engine::Button.
void BuildUpgradeWindow(engine::SceneObject& canvas, const MainScreen& mainScreen,
                        Korvane::Menu::CarSelection& catalogue) {
  engine::SceneObject& window = AddUiObject(canvas, "UpgradeWindow", Fill());
  engine::SceneObject& menu = *mainScreen.menu;
  auto& tuning = *mainScreen.upgradeButton->GetComponent<TuningButton>();

  auto& leave = AddHeader(window, "Upgrade", "UPGRADE");
  auto& leaveLogic = leave.Object().AddComponent<HeaderButton>();
  leave.AddClickListener([&leaveLogic, &window, &menu] {
    leaveLogic.SendTuningButtonCancelled();
    window.SetActive(false);
    menu.SetActive(true);
  });
  BuildUpgradeButtons(
      AddPanel(window, "UpgradeButtons", {{0, 0}, {1, 0}, {0, 95}, {-40, 170}}).Object(),
      catalogue);

  auto& open = *mainScreen.upgradeButton->GetComponent<engine::Button>();
  open.AddClickListener([&tuning, &window, &menu] {
    tuning.SendUpgradeButtonClicked();
    menu.SetActive(false);
    window.SetActive(true);
  });
  window.SetActive(false);
}

}  // namespace

void BuildTuningWindows(engine::SceneObject& canvas, const MainScreen& mainScreen,
                        Korvane::Menu::CarSelection& catalogue) {
  BuildCustomisationWindow(canvas, mainScreen, catalogue);
  BuildUpgradeWindow(canvas, mainScreen, catalogue);
}

}  // namespace content::garage
