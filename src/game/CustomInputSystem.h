#pragma once
// The scene's driving input: the vehicle kit's input component, told this scene's control
// scheme. The scheme reaches the kit through the preference store: it is stored when this
// component is created, and the kit reads it before its first frame, after every
// component of the scene was created.
#include "kits/vehicle/DriverControls.h"
#include "src/game/CustomMobileInputType.h"

namespace Korvane::Game {

class CustomInputSystem : public vehicle::DriverControls {
 public:
  CustomInputSystem(CustomMobileInputType controllType, vehicle::OnScreenControls controls)
      : DriverControls(controls), _controllType(controllType) {}

  void OnCreated() override;

 private:
  CustomMobileInputType _controllType;
  const char* const _controllTypePrefName = "ControlType";
};

}  // namespace Korvane::Game
