/*
 * Maps the saved mode to an asset group and leaves that group active. The mode's enum number
 * doubles as the position in `_allAssets`, so the order built in OnCreated matters.
 */
#include "src/game/ModeSetter.h"

#include "engine/Preferences.h"
#include "src/scenes/SceneEnum.h"

namespace Korvane::Game {

void ModeSetter::OnCreated() {
  _allAssets = {_levelsAssets, _freemodeAssets};
  SetMode();
}

// A mode without a group of its own ("FreeMode") ends with the level group shown.
void ModeSetter::SetMode() {
  const std::string text = engine::Preferences::GetText(_modePrefName, _defaultMode);
  const auto mode = Scenes::ParseSceneEnum(text).value_or(Scenes::SceneEnum::Levels);
  const auto position = static_cast<std::size_t>(mode);
  // Stays 0 when no group matches: mode number 2 would disable both groups, then re-enable group
  // 0.
  std::size_t remembered = 0;
  for (std::size_t i = 0; i < _allAssets.size(); ++i) {
    if (i == position)
      remembered = i;
    else
      DisableMode(_allAssets[i]);
  }
  // Enabling comes last, so an object listed in both groups ends active.
  EnableMode(_allAssets[remembered]);
}

void ModeSetter::EnableMode(const std::vector<engine::SceneObject*>& assets) {
  for (engine::SceneObject* asset : assets) asset->SetActive(true);
}

void ModeSetter::DisableMode(const std::vector<engine::SceneObject*>& assets) {
  for (engine::SceneObject* asset : assets) asset->SetActive(false);
}

}  // namespace Korvane::Game
