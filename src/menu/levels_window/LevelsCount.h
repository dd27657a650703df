#pragma once
// A garage label that shows the career progress in percent, as the race-type window
// announces it once while it is created (so this label must be created before it).
#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace Korvane::Menu::LevelsWindow {

class LevelsCount : public engine::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;

  void SetLevelsText(const std::string& levelsInProgress);

 private:
  engine::Label* _text = nullptr;
};

}  // namespace Korvane::Menu::LevelsWindow
