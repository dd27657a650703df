/*
 * Registers all the test scenes through one call per scene file.
 */
#include "app/scenario/TestScenes.h"

namespace app::scenario {

void RegisterTestScenes() {
  RegisterTestButtonsScene();
  RegisterTestBehaviourScenes();
  RegisterTestDeviceScenes();
  RegisterTestDrivingScene();
}

}  // namespace app::scenario
