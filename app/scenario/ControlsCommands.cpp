#include "app/scenario/ControlsCommands.h"

#include "app/ControlsOption.h"
#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptText.h"
#include "src/core/GameSettings.h"

namespace app::scenario {

// As `play --controls`: the driving scene is built with this scheme from its next load.
void RegisterControlsCommands() {
  RegisterScenarioCommand("controls", std::string("controls ") + kControlsNames,
                          [](const Arguments& args, ScenarioContext&) {
                            args.Expect(1);
                            const auto scheme = ParseControls(args.Text(0));
                            if (!scheme)
                              args.Fail(Quote(args.Text(0)) + " is not steer, arrows or keyboard");
                            Korvane::GameSettings::Current().controlType =
                                static_cast<int>(*scheme);
                          });
}

}  // namespace app::scenario
