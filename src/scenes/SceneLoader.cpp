/*
 * Turns scene requests into SceneTransition::SwitchScene calls. Three requests also arrive over
 * SceneEvents, from the first frame until destruction. LoadLevels, LoadTraffic and LoadFreeMode
 * open the same City scene and differ only in the mode text they save first.
 */
#include "src/scenes/SceneLoader.h"

#include "engine/Preferences.h"
#include "src/core/SceneEvents.h"
#include "src/scenes/SceneEnum.h"
#include "src/scenes/SceneTransition.h"

namespace Korvane::Scenes {

void SceneLoader::BeforeFirstFrame() {
  SceneEvents::OnLoadGarage.Subscribe(this, &SceneLoader::LoadGarage);
  SceneEvents::OnLoadLevels.Subscribe(this, &SceneLoader::LoadLevels);
  SceneEvents::OnLoadCity.Subscribe(this, &SceneLoader::LoadTraffic);
}

void SceneLoader::OnDestroyed() {
  SceneEvents::OnLoadGarage.Unsubscribe(this, &SceneLoader::LoadGarage);
  SceneEvents::OnLoadLevels.Unsubscribe(this, &SceneLoader::LoadLevels);
  SceneEvents::OnLoadCity.Unsubscribe(this, &SceneLoader::LoadTraffic);
}

void SceneLoader::LoadLevels() {
  engine::Preferences::SetText(_modePrefName, ToString(SceneEnum::Levels));
  SceneTransition::SwitchScene(SceneEnum::City);
}

void SceneLoader::LoadTraffic() {
  engine::Preferences::SetText(_modePrefName, ToString(SceneEnum::City));
  SceneTransition::SwitchScene(SceneEnum::City);
}

void SceneLoader::LoadFreeMode() {
  engine::Preferences::SetText(_modePrefName, ToString(SceneEnum::FreeMode));
  SceneTransition::SwitchScene(SceneEnum::City);
}

// Leaves the saved mode untouched, so the last one stored stays in force.
void SceneLoader::LoadCity() {
  SceneTransition::SwitchScene(SceneEnum::City);
}

void SceneLoader::LoadGarage() {
  SceneTransition::SwitchScene(SceneEnum::Garage);
}

void SceneLoader::LoadGameInitializer() {
  SceneTransition::SwitchScene(SceneEnum::GameInitializer);
}

// Waits whole seconds: GameInitializer's 2.0f arrives as 2. If another switch is in progress when
// the wait ends, SwitchScene drops this one.
engine::Routine SceneLoader::LoadGarageAfterTime(int time) {
  co_await engine::WaitSeconds{static_cast<double>(time)};
  SceneTransition::SwitchScene(SceneEnum::Garage);
}

}  // namespace Korvane::Scenes
