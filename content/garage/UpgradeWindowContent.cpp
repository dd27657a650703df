// The upgrade window's three buttons, one per property the vehicle kit upgrades.
#include <string>

#include "content/common/Ui.h"
#include "content/garage/TuningShops.h"
#include "src/menu/tuning/UpgradeButton.h"

namespace content::garage {
namespace {

struct Upgrade {
  const char* saveKey;  // also the object names' prefix: EngineUpgrade, EngineUpgradeLevel
  const char* caption;
};

// Left to right on the panel. The loop's bound of 3 and its anchors are written for three rows.
const Upgrade kUpgrades[] = {
    {"Engine", "ENGINE"},
    {"Speed", "TOP SPEED"},
    {"Brake", "BRAKES"},
};

}  // namespace

void BuildUpgradeButtons(engine::SceneObject& panel, Korvane::Menu::CarSelection& catalogue) {
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string(kUpgrades[i].saveKey) + "Upgrade";
    // Anchored at 0.25, 0.5 and 0.75 of the panel's width. The button's own caption stays blank
    // because separate labels below carry its text.
    engine::Button& button =
        AddButton(panel, name, At({0.25f + 0.25f * i, 0.5f}, {0, 0}, {280, 140}), "");
    engine::SceneObject& object = button.Object();
    AddLabel(object, name + "Caption", At({0.5f, 0.5f}, {0, 45}, {260, 40}), kUpgrades[i].caption,
             30);
    AddLabel(object, name + "LevelCaption", At({0.5f, 0.5f}, {-60, 0}, {120, 34}), "LEVEL", 22);
    engine::Label& level =
        AddLabel(object, name + "Level", At({0.5f, 0.5f}, {50, 0}, {80, 34}), "0", 28);
    AddLabel(object, name + "PriceSign", At({0.5f, 0.5f}, {-60, -42}, {40, 34}), "$", 26,
             colors::kGold);
    engine::Label& price = AddLabel(object, name + "Price", At({0.5f, 0.5f}, {20, -42}, {140, 34}),
                                    "", 26, colors::kGold);
    // Added last because it takes the level and price labels by reference. It receives the bare
    // key, such as "Engine", and not the object name "EngineUpgrade", so renaming objects leaves
    // the key alone.
    object.AddComponent<Korvane::Menu::UpgradeButton>(kUpgrades[i].saveKey, catalogue, level,
                                                      price);
  }
}

}  // namespace content::garage
