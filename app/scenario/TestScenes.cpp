#include "app/scenario/TestScenes.h"

namespace app::scenario {

void RegisterTestScenes() {
  RegisterTestButtonsScene();
  RegisterTestBehaviourScenes();
  RegisterTestDeviceScenes();
}

}  // namespace app::scenario
