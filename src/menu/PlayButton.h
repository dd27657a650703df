#pragma once
// The main screen's play button: opens the race-type window. It stays in place but greys
// out while the shown car is not owned, and hides while the race-type window is open.
#include <string>

#include "src/core/PopUp.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Korvane::Menu {

class PlayButton : public PopUp {
 public:
  explicit PlayButton(std::string disabledSprite) : _disabledSprite(std::move(disabledSprite)) {}

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void ShowTypeOfRace();
  void Activate();
  void Disable();

 private:
  engine::Image* _image = nullptr;
  engine::Button* _button = nullptr;
  std::string _disabledSprite;
  std::string _defaultSprite;
};

}  // namespace Korvane::Menu
