#pragma once
// Base of every panel: showing and hiding it is activating its own scene object.
#include "engine/Component.h"

namespace Korvane {

class PopUp : public engine::Component {
 public:
  void EnablePopUp();
  void DisablePopUp();
};

}  // namespace Korvane
