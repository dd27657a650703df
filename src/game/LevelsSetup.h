#pragma once
// On the object whose direct children are the career levels, child i being the level of
// index i: when created, it activates the level saved under "LevelID" and moves the car
// spawner's spawn point to that level's child at position 2. The other levels stay as
// authored (inactive).
#include <vector>

#include "engine/Component.h"

namespace Korvane::Game {

class InstantiateCar;

class LevelsSetup : public engine::Component {
 public:
  static constexpr const char* LevelPrefsName = "LevelID";
  static constexpr std::size_t SpawnPointChild = 2;

  LevelsSetup(std::vector<engine::SceneObject*> levels, InstantiateCar& instantiateCar)
      : _levels(std::move(levels)), _instantiateCarScript(&instantiateCar) {}

  void OnCreated() override;

 private:
  std::vector<engine::SceneObject*> _levels;  // authored; the children are what counts
  InstantiateCar* _instantiateCarScript;
};

}  // namespace Korvane::Game
