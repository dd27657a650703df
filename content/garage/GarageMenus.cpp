#include "content/garage/GarageMenus.h"

#include "content/garage/GarageSections.h"
#include "src/menu/CarSelection.h"
#include "src/menu/Currency.h"

namespace content {

// Creation follows the order of the roots and, below each, of the children. The
// catalogue broadcasts the shown car while it is created, so its root comes after the
// canvas whose labels and buttons follow it; it is built first only because the menus
// hold a reference to it.
void BuildGarageMenus(engine::Scene& scene, engine::SceneObject& canvas) {
  engine::SceneObject& anchor = scene.CreateRoot("CarsAnchor");
  auto& catalogue = anchor.AddComponent<Korvane::Menu::CarSelection>(anchor);
  scene.CreateRoot("Currency").AddComponent<Korvane::Menu::Currency>();

  const garage::MainScreen mainScreen = garage::BuildMainScreen(canvas, catalogue);
  garage::BuildTypeOfRaceWindow(canvas);
  garage::BuildLevelsWindow(canvas);
  garage::BuildTuningWindows(canvas, mainScreen, catalogue);
  // Over the menu windows, the shops' header bars included, so what is left to spend
  // shows while shopping; the purchase pop-ups still cover it.
  garage::BuildBalance(canvas);
  garage::BuildPurchasePopUps(canvas);
}

}  // namespace content
