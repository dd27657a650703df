#pragma once
// A main-screen button into tuning (customise or upgrade). It hides while the shown car
// is not owned and while the race-type window is open; its click steers the camera.
#include <string>

#include "src/core/PopUp.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Korvane::Menu {

class TuningButton : public PopUp {
 public:
  explicit TuningButton(std::string disabledSprite) : _disabledSprite(std::move(disabledSprite)) {}

  void OnCreated() override;
  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void SendCustomisationButtonClicked();
  void SendUpgradeButtonClicked();
  void OnTuningButtonsClicked();
  void Activate();
  void Disable();

 private:
  std::string _disabledSprite;
  std::string _originalSprite;
  engine::Image* _image = nullptr;
  engine::Button* _button = nullptr;
};

}  // namespace Korvane::Menu
