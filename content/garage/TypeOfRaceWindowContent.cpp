// The race-type window: career or free driving, and the career progress.
#include "content/common/Ui.h"
#include "content/garage/GarageSections.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "src/menu/TypeOfRaceWindow.h"
#include "src/scenes/SceneLoader.h"

namespace content::garage {

using Korvane::Menu::TypeOfRaceWindow;

// A full-screen dimmed backdrop, so nothing behind the window takes the pointer.
void BuildTypeOfRaceWindow(engine::SceneObject& canvas) {
  engine::SceneObject& window =
      AddPanel(canvas, "TypeOfRaceWindow", Fill(), {0, 0, 0, 0.6f}, "").Object();
  engine::SceneObject& panel =
      AddPanel(window, "TypeOfRacePanel", At({0.5f, 0.5f}, {0, 0}, {600, 420})).Object();
  AddLabel(panel, "TypeOfRaceTitle", At({0.5f, 1}, {0, -45}, {520, 56}), "CHOOSE A RACE", 36);
  auto& career = AddLabel(panel, "CareerProgress", At({0.5f, 1}, {-120, -115}, {200, 50}), "0%", 32,
                          colors::kGold);
  auto& levels = AddLabel(panel, "LevelsProgress", At({0.5f, 1}, {120, -115}, {200, 50}), "0/20",
                          32, colors::kGold);
  auto& logic = window.AddComponent<TypeOfRaceWindow>(career, levels);

  auto& levelsButton =
      AddButton(panel, "LevelsButton", At({0.5f, 0.5f}, {-140, -20}, {240, 80}), "CAREER");
  levelsButton.AddClickListener([&logic] {
    logic.ShowLevelsWindow();
    logic.SendLevelsButtonClicked();
  });

  // Free driving is the scene loader's "City" mode, the one the city scene drives freely in.
  auto& freeMode =
      AddButton(panel, "FreeModeButton", At({0.5f, 0.5f}, {140, -20}, {240, 80}), "FREE DRIVE");
  freeMode.AddClickListener([&logic] {
    logic.SendFreeModeButtonClicked();
    auto* loader = logic.Object().GetScene()->FindComponent<Korvane::Scenes::SceneLoader>();
    if (loader)
      loader->LoadTraffic();
    else
      engine::Log::Warning("FreeModeButton: the garage has no SceneLoader to start free driving");
  });

  auto& back = AddButton(panel, "TypeOfRaceBackButton", At({0.5f, 0}, {0, 60}, {200, 60}), "BACK",
                         colors::kCancel);
  back.AddClickListener([&logic] { logic.DisablePopUp(); });
}

}  // namespace content::garage
