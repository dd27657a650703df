/*
 * Collects the templates with a car controller, picks one by the saved index and gives the built
 * copy to this object's scene. The index counts qualifying templates in load order, so adding or
 * removing one can change which car a saved number means.
 */
#include "src/game/InstantiateCar.h"

#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/UpgradeLoader.h"

namespace Korvane::Game {

void InstantiateCar::BeforeFirstFrame() {
  std::vector<engine::Template*> cars;
  for (engine::Template* prefab : engine::Assets::LoadAll<engine::Template>(_carPrefabsFolderPath))
    if (prefab->Root().GetComponent<vehicle::CarController>()) cars.push_back(prefab);
  if (cars.empty()) {
    engine::Log::Warning("InstantiateCar: no car template with a car controller in \"" +
                         _carPrefabsFolderPath + "\"; no car is spawned");
    return;
  }
  int index =
      engine::Preferences::HasKey(CarIndexKey) ? engine::Preferences::GetInt(CarIndexKey) : 0;
  // A stale or foreign save must not leave the level without a car.
  if (index < 0 || index >= static_cast<int>(cars.size())) {
    engine::Log::Warning("InstantiateCar: \"CarIndex\" " + std::to_string(index) +
                         " is not a car of \"" + _carPrefabsFolderPath + "\" (" +
                         std::to_string(cars.size()) + " cars); spawning car 0");
    // With 3 cars, a saved 3 or -1 becomes 0 here; the stored value stays as it was.
    index = 0;
  }
  const engine::Transform& spawn = spawnTransform ? *spawnTransform : GetTransform();
  std::unique_ptr<engine::SceneObject> car = cars[static_cast<std::size_t>(index)]->Build();
  car->SetName(PlayerCarName);
  if (auto* upgrades = car->GetComponent<vehicle::UpgradeLoader>()) upgrades->carIndex = index;
  // The car becomes a scene root, so with no parent its local pose is its world pose.
  car->GetTransform().SetLocalPosition(spawn.Position());
  car->GetTransform().SetLocalRotation(spawn.Rotation());
  // Must come last, because the move leaves `car` empty.
  _spawned = &Object().GetScene()->AdoptRoot(std::move(car));
}

}  // namespace Korvane::Game
