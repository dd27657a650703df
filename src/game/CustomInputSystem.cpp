/*
 * Stores the scheme as its enum number, for example 3 for Keyboard.
 */
#include "src/game/CustomInputSystem.h"

#include "engine/Preferences.h"

namespace Korvane::Game {

void CustomInputSystem::OnCreated() {
  engine::Preferences::SetInt(_controllTypePrefName, static_cast<int>(_controllType));
}

}  // namespace Korvane::Game
