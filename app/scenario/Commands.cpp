/*
 * Gathers the registrations of the command modules behind one call. The list runs inside the
 * initialiser of a static, so later calls skip it; without that, RegisterObjectChecks, which has
 * no guard of its own, would add its words again and the registry would throw std::logic_error.
 */
#include "app/scenario/Commands.h"

#include "app/scenario/AnalyticsCommands.h"
#include "app/scenario/AssistChecks.h"
#include "app/scenario/CarCommands.h"
#include "app/scenario/ControlsCommands.h"
#include "app/scenario/LevelCommands.h"
#include "app/scenario/LookChecks.h"
#include "app/scenario/ScreenshotCommand.h"
#include "app/scenario/SpineCommands.h"

namespace app::scenario {

void RegisterScenarioCommands() {
  static const bool registered = [] {
    RegisterTimeCommands();
    RegisterInputCommands();
    RegisterWorldCommands();
    RegisterObjectChecks();
    RegisterStateChecks();
    RegisterOutputCommands();
    RegisterReplayCommands();
    RegisterSpineCommands();
    RegisterScreenshotCommand();
    RegisterAnalyticsCommands();
    RegisterControlsCommands();
    RegisterCarCommands();
    RegisterLookChecks();
    RegisterLevelCommands();
    RegisterAssistChecks();
    return true;
  }();
  (void)registered;
}

}  // namespace app::scenario
