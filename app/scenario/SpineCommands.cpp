/*
 * Lets a script play the ad provider and the player, and check how the game responded. The ads
 * command sets what the mediation manager will do next or ends the ad on screen, and the loader
 * command calls a scene loader operation directly. The checks read the ad, banner or animation
 * state and hand the comparison to the context. Misspelled words go to args.Fail and missing
 * components throw ScriptError, while a state that differs from the expected one is only a failed
 * check.
 */
#include "app/scenario/SpineCommands.h"

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/graphics/AnimationController.h"
#include "kits/ads/MediationManager.h"
#include "src/scenes/SceneLoader.h"

namespace app::scenario {
namespace {

using adkit::AdType;
using adkit::MediationManager;

AdType ReadAdType(const Arguments& args, std::size_t index) {
  const std::string& word = args.Text(index);
  if (word == "interstitial") return AdType::Interstitial;
  if (word == "rewarded") return AdType::Rewarded;
  // No return follows, so this function relies on Fail not returning.
  args.Fail(Quote(word) + " is not interstitial or rewarded");
}

std::string OnScreenText(const MediationManager& ads) {
  const auto shown = ads.AdOnScreen();
  // An empty result becomes "none", the same word a script writes to expect no ad.
  return shown ? std::string(adkit::ToString(*shown)) : "none";
}

void Ads(const Arguments& args, ScenarioContext& context) {
  // The forms take one, two or three words, so there is no single Expect at the top. This test
  // must come before Text(0) is read, and each branch checks its exact count.
  if (args.Size() == 0) args.Fail("missing argument");
  MediationManager& ads = MediationManager::FromDefaultSettings();
  const std::string& first = args.Text(0);
  if (first == "finish" || first == "close") {
    args.Expect(1);
    // No ad on screen means the game showed none: a failed check, not a fault of the script.
    const bool ended = first == "finish" ? ads.Finish() : ads.Close();
    context.Check(ended, "an ad on screen to " + first, "none");
    return;
  }
  // Past finish and close, both remaining forms need a type and an action, so two words must be
  // there before Text(1) is read.
  if (args.Size() < 2) args.Fail("missing argument");
  const AdType type = ReadAdType(args, 0);
  const std::string& action = args.Text(1);
  if (action == "ready" || action == "unready") {
    args.Expect(2);
    // Both words share one call: "ready" passes true and "unready" passes false.
    ads.SetReady(type, action == "ready");
  } else if (action == "fail") {
    args.Expect(3);
    // The third word is the error text, given as one quoted word when it contains spaces.
    ads.FailNextShow(type, args.Text(2));
  } else {
    args.Fail(Quote(action) + " is not ready, unready or fail");
  }
}

void AdShown(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  // The first word is fixed and only makes the line read well; anything else is refused.
  if (args.Text(0) != "shown") args.Fail(Quote(args.Text(0)) + " is not shown");
  const std::string& expected = args.Text(1);
  // Called only to validate, with the result dropped: a misspelled type stops the script here
  // instead of counting as a failed check.
  if (expected != "none") ReadAdType(args, 1);
  const std::string actual = OnScreenText(MediationManager::FromDefaultSettings());
  // Texts are compared, so adkit::ToString has to spell the types as ReadAdType accepts them.
  context.Check(actual == expected, "ad shown " + expected, actual);
}

void Banner(const Arguments& args, ScenarioContext& context) {
  args.Expect(1);
  const std::string& expected = args.Text(0);
  // Checked before the banner is looked at, so a typing mistake never passes for a wrong banner
  // state.
  if (expected != "shown" && expected != "hidden")
    args.Fail(Quote(expected) + " is not shown or hidden");
  MediationManager& ads = MediationManager::FromDefaultSettings();
  const bool shown = ads.GetBannerView(adkit::BannerSize::Standard).IsShown();
  const std::string actual = shown ? "shown" : "hidden";
  context.Check(actual == expected, "banner " + expected, actual);
}

void Animation(const Arguments& args, ScenarioContext& context) {
  args.Expect(2);
  // Resolve, not ResolveShown, so the animation of an inactive object can be checked as well.
  const engine::SceneObject& object = context.Resolve(args.Text(0));
  const auto* animator = object.GetComponent<engine::AnimationController>();
  if (!animator) throw ScriptError(Quote(object.Path()) + " has no animation controller");
  const std::string& last = animator->LastTrigger();
  // Only the latest trigger is compared, so a later one hides the one expected. An empty name
  // prints as a bare none, which differs from a trigger really named "none", printed in quotes.
  context.Check(last == args.Text(1),
                "last animation trigger of " + Quote(object.Path()) + " " + Quote(args.Text(1)),
                last.empty() ? "none" : Quote(last));
}

// What a button bound to the scene loader does when clicked.
void Loader(const Arguments& args, ScenarioContext& context) {
  using Korvane::Scenes::SceneLoader;
  args.Expect(1);
  // Pairs each script word with a member function. A new operation needs an entry here and a
  // mention in the usage text at registration.
  const std::vector<std::pair<std::string, void (SceneLoader::*)()>> operations{
      {"LoadLevels", &SceneLoader::LoadLevels},
      {"LoadTraffic", &SceneLoader::LoadTraffic},
      {"LoadFreeMode", &SceneLoader::LoadFreeMode},
      {"LoadCity", &SceneLoader::LoadCity},
      {"LoadGarage", &SceneLoader::LoadGarage},
      {"LoadGameInitializer", &SceneLoader::LoadGameInitializer},
  };
  // The loader is looked up before the operation name is checked, so in a scene without one even a
  // misspelled name reports the missing loader.
  auto* loader = context.ActiveScene().FindComponent<SceneLoader>();
  if (!loader) throw ScriptError("the scene has no active SceneLoader");
  for (const auto& [name, operation] : operations)
    if (name == args.Text(0)) return (loader->*operation)();
  // Reached only when no name matched, since a match returns from inside the loop.
  args.Fail(Quote(args.Text(0)) + " is not an operation of the scene loader");
}

}  // namespace

void RegisterSpineCommands() {
  // The initialiser of a local static runs once, so calling this function again registers nothing
  // twice.
  static const bool registered = [] {
    RegisterScenarioCommand("ads",
                            "ads interstitial|rewarded ready|unready | ads interstitial|rewarded "
                            "fail \"ERROR TEXT\" | ads finish | ads close",
                            Ads);
    RegisterScenarioCommand("loader",
                            "loader LoadLevels|LoadTraffic|LoadFreeMode|LoadCity|LoadGarage|"
                            "LoadGameInitializer",
                            Loader);
    RegisterScenarioCheck("ad", "expect ad shown interstitial|rewarded|none", AdShown);
    RegisterScenarioCheck("banner", "expect banner shown|hidden", Banner);
    RegisterScenarioCheck("animation", "expect animation PATH TRIGGER", Animation);
    return true;
  }();
  (void)registered;
}

}  // namespace app::scenario
