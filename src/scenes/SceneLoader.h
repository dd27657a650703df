#pragma once
// The scene switches that other parts request, by channel or by a button bound in the
// scene. Operations that set the City scene's mode save it before asking for the switch,
// so the mode is saved even when the switch is dropped.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Korvane::Scenes {

class SceneLoader : public engine::Component {
 public:
  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void LoadLevels();
  void LoadTraffic();
  void LoadFreeMode();
  void LoadCity();
  void LoadGarage();
  void LoadGameInitializer();
  engine::Routine LoadGarageAfterTime(int time);

  const std::string& ModePrefName() const { return _modePrefName; }

 private:
  std::string _modePrefName = "CurrentScene";
};

}  // namespace Korvane::Scenes
