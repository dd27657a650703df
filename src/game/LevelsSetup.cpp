/*
 * Walks the children once, activates the one at the saved index and redirects the car spawner to
 * it. It runs at creation because the spawner reads `spawnTransform` in BeforeFirstFrame.
 */
#include "src/game/LevelsSetup.h"

#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "src/game/InstantiateCar.h"

namespace Korvane::Game {

void LevelsSetup::OnCreated() {
  const int levelId = engine::Preferences::GetInt(LevelPrefsName, 0);
  bool found = false;
  int i = 0;
  for (const auto& child : Object().Children()) {
    // Counts each child, matching or not, so `i` ends as the number of levels for the warning
    // below; a negative index matches none.
    if (i++ != levelId) continue;
    found = true;
    child->SetActive(true);
    if (child->Children().size() > SpawnPointChild)
      _instantiateCarScript->spawnTransform = &child->Children()[SpawnPointChild]->GetTransform();
    else
      engine::Log::Warning("LevelsSetup: level '" + child->Path() +
                           "' has no spawn point (child 2); the car keeps its spawn point");
  }
  // Without this line the player would find an empty city and no hint why.
  if (!found)
    engine::Log::Warning("LevelsSetup: \"LevelID\" " + std::to_string(levelId) +
                         " has no level (there are " + std::to_string(i) +
                         "); no level is active and the car keeps its spawn point");
}

}  // namespace Korvane::Game
