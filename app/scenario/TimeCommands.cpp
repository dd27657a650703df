#include <cmath>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"

namespace app::scenario {
namespace {

constexpr double kMostFrames = 1e9;

}  // namespace

void RegisterTimeCommands() {
  RegisterScenarioCommand("wait", "wait SECONDS",
                          [](const Arguments& args, ScenarioContext& context) {
                            args.Expect(1);
                            const double seconds = args.Number(0);
                            if (seconds < 0) args.Fail("a wait cannot be negative");
                            const double frames = std::round(seconds / context.Step());
                            if (frames > kMostFrames)
                              args.Fail("a wait of more than a billion frames");
                            context.RunFrames(static_cast<long>(frames));
                          });
  RegisterScenarioCommand("frames", "frames N",
                          [](const Arguments& args, ScenarioContext& context) {
                            args.Expect(1);
                            context.RunFrames(args.Count(0));
                          });
}

}  // namespace app::scenario
