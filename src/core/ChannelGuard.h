#pragma once
// Checks that no channel ever calls a destroyed component: whenever components are
// destroyed, a channel still holding a handler of one of them fails an assertion naming
// the channel and the component's type. The stale handlers are then dropped, so a run
// that carries on past the failure never calls freed memory.
namespace Korvane {

// Idempotent; the program and the tests call it before any scene loads.
void InstallChannelGuard();

}  // namespace Korvane
