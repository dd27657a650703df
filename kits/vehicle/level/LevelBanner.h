#pragma once
// The banner of a career level: for the first `shownSeconds` of the scene its title label
// says "LEVEL N" and its name label the level's title, then both hide. On the first level
// it also shows `controlsHint`, whose lines name the controls of the scheme in use, until
// the player's first input after `shownSeconds`. Nothing shows when no level is found
// (free drive, a level that does not exist).
#include <array>

#include "engine/Component.h"
#include "kits/vehicle/ControlsHelp.h"

namespace engine {
class Label;
}

namespace vehicle {

class LevelManager;

class LevelBanner : public engine::Component {
 public:
  float shownSeconds = 3;
  engine::Label* titleLabel = nullptr;
  engine::Label* nameLabel = nullptr;
  engine::SceneObject* controlsHint = nullptr;
  std::array<engine::Label*, kControlsHelpLines> controlsLines{};

  explicit LevelBanner(LevelManager& manager) : manager_(manager) {}

  void BeforeFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowBanner(bool shown);
  void ShowHint(bool shown);
  bool PlayerActed() const;

  LevelManager& manager_;
  double start_ = 0;
  bool bannerShown_ = false;
  bool hintShown_ = false;
  bool placed_ = false;  // the level was found and the texts written
};

}  // namespace vehicle
