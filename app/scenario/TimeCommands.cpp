/*
 * Registers the two script commands that let game time pass, both ending in a run of whole frames.
 * One turns seconds into frames with the context's step, the other takes the count as given.
 */
#include <cmath>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"

namespace app::scenario {
namespace {

// One bound for both, so a typo in a script cannot run it for days.
constexpr long kMostFrames = 1'000'000'000;

}  // namespace

void RegisterTimeCommands() {
  RegisterScenarioCommand("wait", "wait SECONDS",
                          [](const Arguments& args, ScenarioContext& context) {
                            args.Expect(1);
                            const double seconds = args.Number(0);
                            if (seconds < 0) args.Fail("a wait cannot be negative");
                            // Rounding absorbs division error: with a step of 0.02, one second
                            // gives 50 frames even if the quotient lands just below. A wait under
                            // half a step becomes zero frames.
                            const double frames = std::round(seconds / context.Step());
                            // Compared as a double before the cast, since converting a value that
                            // long cannot hold is undefined.
                            if (frames > static_cast<double>(kMostFrames))
                              args.Fail("a wait of more than a billion frames");
                            context.RunFrames(static_cast<long>(frames));
                          });
  RegisterScenarioCommand("frames", "frames N",
                          [](const Arguments& args, ScenarioContext& context) {
                            args.Expect(1);
                            const long frames = args.Count(0);
                            if (frames > kMostFrames)
                              args.Fail("a run of more than a billion frames");
                            context.RunFrames(frames);
                          });
}

}  // namespace app::scenario
