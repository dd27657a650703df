// Set-up of the world around the game: saved data, the device's clock and culture, the
// scene.
#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"

namespace app::scenario {
namespace {

// The two actions differ in length, so the count is checked only once the action is known: `delete
// KEY` is two words, `set TYPE KEY VALUE` four.
void Pref(const Arguments& args, ScenarioContext& /*context*/) {
  // The action is read before any Expect, so an empty line has to be caught here.
  if (args.Size() == 0) args.Fail("missing argument");
  const std::string& action = args.Text(0);
  if (action == "delete") {
    args.Expect(2);
    engine::Preferences::DeleteKey(args.Text(1));
    return;
  }
  if (action != "set") args.Fail(Quote(action) + " is not set or delete");
  args.Expect(4);
  const std::string& type = args.Text(1);
  const std::string& key = args.Text(2);
  // The type word picks both how the value is read and which setter stores it, so "5" goes through
  // Int and SetInt after `int`, but is stored as it stands after `text`.
  if (type == "int") {
    engine::Preferences::SetInt(key, args.Int(3));
  } else if (type == "float") {
    engine::Preferences::SetFloat(key, args.Float(3));
  } else if (type == "text") {
    engine::Preferences::SetText(key, args.Text(3));
  } else {
    args.Fail(Quote(type) + " is not int, float or text");
  }
}

// Both forms are two words long, so one Expect serves them before the action is looked at.
void Clock(const Arguments& args, ScenarioContext& /*context*/) {
  args.Expect(2);
  const std::string& action = args.Text(0);
  if (action == "set") {
    const auto time = engine::DateTime::ParseIso(args.Text(1));
    // Fail must not return: the next line dereferences `time` without another test.
    if (!time) args.Fail(Quote(args.Text(1)) + " is not a date and time YYYY-MM-DDTHH:MM:SS");
    engine::DeviceClock::Set(*time);
  } else if (action == "add") {
    // The sign is not checked here, so a negative count is handed on as it is.
    engine::DeviceClock::AddSeconds(args.Number(1));
  } else {
    args.Fail(Quote(action) + " is not set or add");
  }
}

// Puts the separator before each name except the first, which it knows by the text still being
// empty: "a", then "a, b". SceneNames joins in the same way.
std::string CultureNames() {
  std::string names;
  for (const auto& culture : engine::Culture::All())
    names += (names.empty() ? "" : ", ") + culture.Name();
  return names;
}

void SetCulture(const Arguments& args, ScenarioContext& /*context*/) {
  args.Expect(1);
  const auto culture = engine::Culture::FromName(args.Text(0));
  // The list of names is built only on this failing path, and Fail must leave the function before
  // `culture` is dereferenced.
  if (!culture) args.Fail(Quote(args.Text(0)) + " is not a supported culture: " + CultureNames());
  engine::Culture::SetCurrent(*culture);
}

std::string SceneNames() {
  std::string names;
  for (const auto& name : engine::SceneManager::RegisteredNames())
    names += (names.empty() ? "" : ", ") + name;
  return names;
}

void LoadScene(const Arguments& args, ScenarioContext& /*context*/) {
  args.Expect(2);
  if (args.Text(0) != "load") args.Fail(Quote(args.Text(0)) + " is not load");
  const std::string& name = args.Text(1);
  // Tested before Unload, so a misspelt name ends the command with the current scene still in
  // place.
  if (!engine::SceneManager::IsRegistered(name))
    throw ScriptError("no scene is named " + Quote(name) + "; scenes: " + SceneNames());
  // Set-up starts clean: a background load the old scene asked for must not replace the
  // new scene a few frames later.
  engine::SceneManager::Unload();
  engine::SceneManager::LoadNow(name);
}

}  // namespace

// The handlers are local to this file, so scripts reach them only through these registrations. The
// usage texts repeat by hand the words the handlers compare; a new action has to be added in both
// places.
void RegisterWorldCommands() {
  RegisterScenarioCommand("pref",
                          "pref set int KEY VALUE | pref set float KEY VALUE | "
                          "pref set text KEY VALUE | pref delete KEY",
                          Pref);
  RegisterScenarioCommand("clock", "clock set YYYY-MM-DDTHH:MM:SS | clock add SECONDS", Clock);
  RegisterScenarioCommand("culture", "culture NAME", SetCulture);
  RegisterScenarioCommand("scene", "scene load NAME", LoadScene);
}

}  // namespace app::scenario
