#pragma once
// Switches the city scene between its career-level and free-driving groups from the mode
// saved under "CurrentScene", when it is created: it must be created before the objects
// of both groups so that the switched-off group never starts.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Korvane::Game {

class ModeSetter : public engine::Component {
 public:
  ModeSetter(std::vector<engine::SceneObject*> levelsAssets,
             std::vector<engine::SceneObject*> freemodeAssets)
      : _levelsAssets(std::move(levelsAssets)), _freemodeAssets(std::move(freemodeAssets)) {}

  void OnCreated() override;

  void SetMode();
  void EnableMode(const std::vector<engine::SceneObject*>& assets);
  void DisableMode(const std::vector<engine::SceneObject*>& assets);

 private:
  std::vector<engine::SceneObject*> _levelsAssets;
  std::vector<engine::SceneObject*> _freemodeAssets;
  std::vector<std::vector<engine::SceneObject*>> _allAssets;
  const std::string _modePrefName = "CurrentScene";
  const std::string _defaultMode = "Levels";
};

}  // namespace Korvane::Game
