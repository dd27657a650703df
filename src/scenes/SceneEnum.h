#pragma once
// The game's scenes and City modes. A value's text is both the name of the scene to load
// and the mode saved under "CurrentScene".
#include <optional>
#include <string_view>

namespace Korvane::Scenes {

enum class SceneEnum {
  Levels = 0,
  City = 1,
  FreeMode = 2,
  GameInitializer = 3,
  Garage = 4,
};

std::string_view ToString(SceneEnum scene);
// The value whose text is exactly `text`.
std::optional<SceneEnum> ParseSceneEnum(std::string_view text);

}  // namespace Korvane::Scenes
