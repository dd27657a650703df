#pragma once
// The sections of the garage menus, each built under the canvas by its own builder;
// BuildGarageMenus calls them in creation order.
#include "engine/SceneObject.h"

namespace Korvane::Menu {
class CarSelection;
}

namespace content::garage {

// Pictures the buttons show while they cannot be used.
inline constexpr const char* kDisabledPicture = "panel";

struct MainScreen {
  engine::SceneObject* menu;  // the group hidden while a tuning window is open
  engine::SceneObject* customisationButton;
  engine::SceneObject* upgradeButton;
};

// Balance label, above every window.
void BuildBalance(engine::SceneObject& canvas);
// Arrows, price panel, BestText, stats, play and tuning buttons, bottom bar.
MainScreen BuildMainScreen(engine::SceneObject& canvas, Korvane::Menu::CarSelection& catalogue);
void BuildTypeOfRaceWindow(engine::SceneObject& canvas);
// The career's level tiles, opened from the race-type window.
void BuildLevelsWindow(engine::SceneObject& canvas);
// The customisation and upgrade windows with their shops, opened by the main screen's
// tuning buttons.
void BuildTuningWindows(engine::SceneObject& canvas, const MainScreen& mainScreen,
                        Korvane::Menu::CarSelection& catalogue);
void BuildPurchasePopUps(engine::SceneObject& canvas);

}  // namespace content::garage
