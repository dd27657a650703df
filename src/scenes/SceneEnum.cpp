/*
 * Converts scenes to text and back through one table, so the two directions agree.
 */
#include "src/scenes/SceneEnum.h"

#include <array>
#include <utility>

namespace Korvane::Scenes {
namespace {

constexpr std::array<std::pair<SceneEnum, std::string_view>, 5> kTexts{{
    {SceneEnum::Levels, "Levels"},
    {SceneEnum::City, "City"},
    {SceneEnum::FreeMode, "FreeMode"},
    {SceneEnum::GameInitializer, "GameInitializer"},
    {SceneEnum::Garage, "Garage"},
}};

}  // namespace

std::string_view ToString(SceneEnum scene) {
  for (const auto& [value, text] : kTexts)
    if (value == scene) return text;
  // A value outside the table gives an empty view, not an error.
  return {};
}

std::optional<SceneEnum> ParseSceneEnum(std::string_view text) {
  // The match is exact: "Garage" is found, while "garage" gives nullopt.
  for (const auto& [value, name] : kTexts)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace Korvane::Scenes
