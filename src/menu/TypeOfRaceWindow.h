#pragma once
// The race-type window: the player picks the career levels or free driving here and sees
// the career progress, counted once per garage visit when the window is created. Closing
// it by any means restores the main screen and the main camera station.
#include <string>

#include "src/core/PopUp.h"

namespace engine {
class Label;
}

namespace Korvane::Menu {

class TypeOfRaceWindow : public PopUp {
 public:
  static constexpr const char* LevelsInProgressKey = "LevelsInProgress";
  static constexpr const char* CompletedKey = "Completed";
  static constexpr const char* Percent = "%";
  static constexpr const char* Delimiter = "/";
  static constexpr int MaxLevels = 20;
  static constexpr int PercentMultiplier = 100;

  TypeOfRaceWindow(engine::Label& careerProgress, engine::Label& levelsProgress)
      : _careerProgress(&careerProgress), _levelsProgress(&levelsProgress) {}

  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void ShowLevelsWindow();
  void SendLevelsButtonClicked();
  void SendFreeModeButtonClicked();
  std::string GetCareerProgress();
  void SetCareerProgress();

 private:
  engine::Label* _careerProgress;
  engine::Label* _levelsProgress;
};

}  // namespace Korvane::Menu
