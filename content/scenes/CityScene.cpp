// The driving scene, for the career levels and free driving alike. Creation order (see
// Scenes.h) matters here: the mode setter comes first, so the group it switches off never
// starts; the levels object sets up its level when created, before the car spawner's
// first frame.
#include <string>
#include <vector>

#include "content/city/CareerLevels.h"
#include "content/city/DrivingHud.h"
#include "content/city/FreeDrive.h"
#include "content/city/LevelBuilder.h"
#include "content/city/LevelHud.h"
#include "content/city/Props.h"
#include "content/city/ResultScreens.h"
#include "content/city/SensorHud.h"
#include "content/common/Analytics.h"
#include "content/common/SceneTransitionObject.h"
#include "content/common/Ui.h"
#include "content/common/UiSounds.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "kits/vehicle/CameraViewSwitch.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/level/LevelManager.h"
#include "src/game/InstantiateCar.h"
#include "src/game/LevelsSetup.h"
#include "src/game/ModeSetter.h"
#include "src/menu/Currency.h"
#include "src/scenes/SceneLoader.h"

namespace content {
namespace {

using engine::Vec3;

void AddCamera(engine::Scene& scene) {
  engine::SceneObject& camera = scene.CreateRoot("CityCamera");
  camera.SetTag("MainCamera");
  // From the middle of the 400-wide ground its corners are about 283 away, well inside this limit.
  camera.AddComponent<engine::Camera>().farClip = 400;
  camera.AddComponent<vehicle::ChaseCamera>();
  camera.AddComponent<vehicle::CameraViewSwitch>();
}

void AddGround(engine::Scene& scene) {
  engine::SceneObject& ground = scene.CreateRoot("CityGround");
  ground.AddComponent<engine::MeshRenderer>(engine::MeshShape::Plane, Vec3{400, 0.01f, 400},
                                            engine::Material{"Grass", city_colors::kGrass});
}

// Returns the panel switched off, for free driving to use. Its two buttons reload the city or go
// back to the garage.
engine::SceneObject& BuildFinishLinePanel(engine::SceneObject& canvas) {
  engine::SceneObject& panel =
      AddPanel(canvas, "FinishLinePanel", Fill(), {0, 0, 0, 0.5f}, "").Object();
  engine::SceneObject& dialog =
      AddPanel(panel, "FinishLineDialog", At({0.5f, 0.5f}, {0, 0}, {640, 300})).Object();
  AddLabel(dialog, "FinishLineTitle", At({0.5f, 1}, {0, -70}, {600, 80}), "FINISH!", 56,
           colors::kGold);
  // Turns a SceneLoader method into a click handler. The loader is searched for at each click
  // because BuildCityScene adds it after this panel; if there is none, the click does nothing. The
  // method pointer is captured by value, since the parameter is gone by the time of the click.
  auto withLoader = [&panel](void (Korvane::Scenes::SceneLoader::*operation)()) {
    return [&panel, operation] {
      if (auto* loader = panel.GetScene()->FindComponent<Korvane::Scenes::SceneLoader>())
        (loader->*operation)();
    };
  };
  AddButton(dialog, "FinishLineDriveButton", At({0.5f, 0}, {-130, 70}, {220, 70}), "DRIVE AGAIN",
            colors::kAccept)
      .AddClickListener(withLoader(&Korvane::Scenes::SceneLoader::LoadCity));
  AddButton(dialog, "FinishLineExitButton", At({0.5f, 0}, {130, 70}, {220, 70}), "GARAGE",
            colors::kCancel)
      .AddClickListener(withLoader(&Korvane::Scenes::SceneLoader::LoadGarage));
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildCityScene(engine::Scene& scene) {
  AddAnalytics(scene);
  // Created early to hold its place in the order, but left empty: its component needs the objects
  // of both modes and is added at the end.
  engine::SceneObject& modeSetter = scene.CreateRoot("ModeSetter");
  AddCamera(scene);
  AddGround(scene);
  AddPropBurstPool(scene);

  engine::SceneObject& spawn = scene.CreateRoot("FreeDriveSpawn");
  spawn.GetTransform().SetPosition(kFreeDriveSpawn);
  auto& spawner = scene.CreateRoot("CarSpawner")
                      .AddComponent<Korvane::Game::InstantiateCar>(&spawn.GetTransform());

  engine::SceneObject& lot = scene.CreateRoot("LevelsLot");
  lot.AddComponent<engine::MeshRenderer>(engine::MeshShape::Plane, Vec3{80, 0.01f, 80},
                                         engine::Material{"Asphalt", city_colors::kAsphalt});
  // Raised slightly above the grass, because two flat planes at the same height would flicker
  // where they overlap.
  lot.GetTransform().SetPosition({0, 0.005f, 0});
  engine::SceneObject& levels = scene.CreateRoot("Levels");
  std::vector<engine::SceneObject*> levelObjects;
  int number = 0;
  // Numbers count from 1, so the first level is built as number 1 and stored at index 0.
  for (const LevelData& level : CareerLevels())
    levelObjects.push_back(&BuildLevel(levels, level, ++number));
  // The list must be complete by now, since the component sets up its level as it is created.
  levels.AddComponent<Korvane::Game::LevelsSetup>(levelObjects, spawner);

  // Empty for now; BuildFreeDrive fills it once the canvas exists to hold the finish-line panel.
  engine::SceneObject& freeDrive = scene.CreateRoot("FreeDrive");
  // The wallet, which the result screens and the rewarded advertisement pay into.
  scene.CreateRoot("Currency").AddComponent<Korvane::Menu::Currency>();
  auto& manager = scene.CreateRoot("LevelManager").AddComponent<vehicle::LevelManager>();

  engine::SceneObject& canvas = AddCanvas(scene);
  BuildDrivingHud(canvas);
  BuildSensorHud(canvas);
  // Has to leave the manager with a current-time label and at least one hit-count label, because
  // the next statement dereferences both.
  const LevelHud hud = BuildLevelHud(canvas, manager);
  // Must run before the failure screen's label is appended below: back() is still the label the
  // HUD added last, and afterwards it would be the failure screen's.
  city::BuildFinishScreens(*hud.finishPanel, *manager.currentTimeLabel,
                           *manager.hitCountLabels.back());
  manager.hitCountLabels.push_back(&city::BuildFailureScreen(*hud.failurePanel));
  // The lookup goes by name, so renaming that object breaks the link. A miss leaves the pointer
  // null and logs a warning, and the scene is still built.
  manager.drivingControls = canvas.Find("DrivingControls");
  if (!manager.drivingControls)
    engine::Log::Warning("CityScene: no DrivingControls to hide when a level ends");
  BuildFreeDrive(freeDrive, BuildFinishLinePanel(canvas));
  AddPayoutSound(scene);
  AddSceneLoader(scene);
  AddSceneTransition(scene);

  // The first list belongs to the career levels, the second to free driving. An object meant for
  // one mode only has to join that mode's list, or it stays on in both.
  modeSetter.AddComponent<Korvane::Game::ModeSetter>(
      std::vector<engine::SceneObject*>{&levels, &lot, &manager.Object(), hud.hud},
      std::vector<engine::SceneObject*>{&freeDrive});
}

}  // namespace content
