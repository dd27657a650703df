#include "src/game/RestartQuestion.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Label.h"
#include "src/scenes/SceneEnum.h"

namespace Korvane::Game {

void RestartQuestion::OnCreated() {
  auto* label = GetComponent<engine::Label>();
  if (!label) {
    engine::Log::Warning("RestartQuestion on '" + Object().Path() + "' has no Label to ask with");
    return;
  }
  // Read as ModeSetter reads it, so the question matches the groups it switched on.
  const auto mode = Scenes::ParseSceneEnum(engine::Preferences::GetText(ModePrefName, "Levels"));
  label->text = mode == Scenes::SceneEnum::City ? DriveQuestion : LevelQuestion;
}

}  // namespace Korvane::Game
