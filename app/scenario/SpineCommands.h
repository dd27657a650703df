#pragma once
// Scenario commands of the game's spine: the ad kit played by the script, and the checks
// of the ad on screen, the banner and an object's last animation trigger.
namespace app::scenario {

//   ads interstitial|rewarded ready|unready
//   ads interstitial|rewarded fail "ERROR TEXT"   the next show fails with that text
//   ads finish                                    the ad on screen is watched to its end
//   ads close                                     the ad on screen is closed before its end
//   loader OPERATION                              as a button bound to the scene's loader
//   expect ad shown interstitial|rewarded|none
//   expect banner shown|hidden
//   expect animation PATH TRIGGER                 the last trigger of PATH's animator
// Safe to call more than once.
void RegisterSpineCommands();

}  // namespace app::scenario
