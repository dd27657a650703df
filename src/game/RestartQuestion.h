#pragma once
// The restart pop-up's question names what starts again: "Restart the drive?" in free
// driving (the mode "City" under "CurrentScene"), "Restart the level?" in a career level.
// Sits on the question's label and sets it when created, that is when the pop-up first
// shows.
#include "engine/Component.h"

namespace Korvane::Game {

class RestartQuestion : public engine::Component {
 public:
  static constexpr const char* LevelQuestion = "Restart the level?";
  static constexpr const char* DriveQuestion = "Restart the drive?";
  static constexpr const char* ModePrefName = "CurrentScene";

  void OnCreated() override;
};

}  // namespace Korvane::Game
