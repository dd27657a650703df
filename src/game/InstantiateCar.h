#pragma once
// Spawns the player's car before its first frame: the template of the selected car
// ("CarIndex") among the templates of "Prefabs/Cars" that carry a car controller, at
// `spawnTransform`. The copy is renamed "PlayerCar" so scripts and tools can find it, and
// its upgrade loader is given the index spawned, which is car 0 for an index out of range.
#include <string>

#include "engine/Component.h"

namespace Korvane::Game {

class InstantiateCar : public engine::Component {
 public:
  static constexpr const char* CarIndexKey = "CarIndex";
  static constexpr const char* PlayerCarName = "PlayerCar";

  explicit InstantiateCar(engine::Transform* spawn) : spawnTransform(spawn) {}

  void BeforeFirstFrame() override;

  // Replaced by the level set-up before the car spawns; nullptr spawns at this object.
  engine::Transform* spawnTransform;

  // The car spawned, nullptr before the first frame or when no template qualifies.
  engine::SceneObject* SpawnedCar() const { return _spawned; }

 private:
  std::string _carPrefabsFolderPath = "Prefabs/Cars";
  engine::SceneObject* _spawned = nullptr;
};

}  // namespace Korvane::Game
