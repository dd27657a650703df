#pragma once
// The shops inside the customisation tab windows and the upgrade window's buttons. Each
// builder adds its controls under the window and the shop component on the window
// itself, so the shop is live exactly while its window is shown.
#include "engine/SceneObject.h"

namespace Korvane::Menu {
class CarSelection;
}

namespace content::garage {

using ShopBuilder = void (*)(engine::SceneObject& window, Korvane::Menu::CarSelection& catalogue);

void BuildPaintShop(engine::SceneObject& window, Korvane::Menu::CarSelection& catalogue);
void BuildNeonShop(engine::SceneObject& window, Korvane::Menu::CarSelection& catalogue);
void BuildRimsShop(engine::SceneObject& window, Korvane::Menu::CarSelection& catalogue);
void BuildGlassShop(engine::SceneObject& window, Korvane::Menu::CarSelection& catalogue);
void BuildStanceShop(engine::SceneObject& window, Korvane::Menu::CarSelection& catalogue);
// EngineUpgrade, SpeedUpgrade and BrakeUpgrade in the upgrade window's button panel.
void BuildUpgradeButtons(engine::SceneObject& panel, Korvane::Menu::CarSelection& catalogue);

}  // namespace content::garage
