#pragma once
// Cycles its object's ChaseCamera through the views (chase, top, rear, chase, ...) on the
// C key, a gamepad's Y button ("PadY") or Next() (the HUD's camera button), and keeps the
// view under "CameraView" (0 chase, 1 top, 2 rear), so the next level starts in it.
#include "engine/Component.h"

namespace vehicle {

class ChaseCamera;

class CameraViewSwitch : public engine::Component {
 public:
  static constexpr const char* CameraViewKey = "CameraView";

  // Takes the saved view; a number that is no view is reported and read as the chase view.
  void BeforeFirstFrame() override;
  void OnFrame() override;
  void Next();

 private:
  ChaseCamera* Camera();
};

}  // namespace vehicle
