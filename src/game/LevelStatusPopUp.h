#pragma once
// The banner that opens the finish sequence: it reports the completed level to analytics,
// then after a pause hands over to the next panel.
#include "engine/Component.h"

namespace Korvane::Game {

class LevelStatusPopUp : public engine::Component {
 public:
  static constexpr const char* LevelPrefsName = "LevelID";

  explicit LevelStatusPopUp(engine::SceneObject* nextPopUp, int timeTiWait = 2)
      : _timeTiWait(timeTiWait), _nextPopUp(nextPopUp) {}

  void BeforeFirstFrame() override;

  void SendLevelCompletedEvent();
  engine::Routine LoadNextPopUp();

 private:
  int _timeTiWait;
  engine::SceneObject* _nextPopUp;
};

}  // namespace Korvane::Game
