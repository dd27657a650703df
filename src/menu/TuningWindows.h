#pragma once
// The customisation window's tabs: each sends the garage camera to the station that
// frames the part being tuned.
#include "engine/Component.h"

namespace Korvane::Menu {

class TuningWindows : public engine::Component {
 public:
  void MoveCameraToPaintWindow();
  void MoveCameraToRimsWindow();
  void MoveCameraToGlassWindow();
  void MoveCameraToCollapseWindow();
  void MoveCameraToNeonWindow();
};

}  // namespace Korvane::Menu
