#pragma once
// The scenario check of what the analytics SDK queued during the run.
namespace app::scenario {

//   expect analytics "EVENT" [NAME=VALUE ...]
// An event of that name was queued with at least these parameters; a VALUE matches a text
// parameter equal to it or an integer parameter written in decimal as it is.
// Safe to call more than once.
void RegisterAnalyticsCommands();

}  // namespace app::scenario
