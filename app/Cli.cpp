/*
 * Turns the command line into one of three subcommands and an exit status. Each command is a
 * struct whose Add binds options to its own fields and keeps some of the CLI11 option pointers,
 * and whose Run, called after the parse, converts the fields into what the working code takes.
 * Validators run during the parse, so Run can parse the same text again and dereference the result
 * unchecked. Whether an optional setting was given is read from its option's count, not from its
 * value.
 */
#include "app/Cli.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <stdexcept>

#include "app/ControlsOption.h"
#include "app/LevelsOption.h"
#include "app/PlayOptions.h"
#include "app/PrefsCommand.h"
#include "app/RunCommand.h"
#include "app/RunOptions.h"
#include "app/SaveFile.h"
#include "app/Window.h"

namespace app {
namespace {

// CLI11 has a different code for each kind of parse error; they are all folded into this one,
// which a faulty level folder gives too.
constexpr int kUsageError = 2;

// A CLI11 validator accepts by returning an empty string and refuses by returning the message to
// show. The empty description at the end keeps the validator out of the help text.
const CLI::Validator kScreenSize(
    [](std::string& text) {
      return ParseScreenSize(text) ? std::string()
                                   : "expected WxH, such as 1280x720, each side at most " +
                                         std::to_string(kLargestScreenSide) + " pixels";
    },
    "");

const CLI::Validator kControls(
    [](std::string& text) {
      return ParseControls(text) ? std::string() : std::string("expected ") + kControlsNames;
    },
    "");

const CLI::Validator kStep(
    [](std::string& text) {
      // std::stod throws when the text holds no number or one out of a double's range; both cases
      // fall through to the message below.
      try {
        // The run steps by a float: a double that rounds to 0 there is no step.
        const auto step = static_cast<float>(std::stod(text));
        // "1e-50" is a valid double but 0 as a float, so it is refused, and "nan" fails isfinite.
        // "1.00000001" rounds to 1 as a float and passes.
        if (std::isfinite(step) && step > 0 && step <= 1) return std::string();
      } catch (const std::exception&) {
      }
      return std::string("expected seconds per frame, more than 0 and at most 1");
    },
    "");

// Checks for emptiness alone, not the form of the address. An empty one would mean the default to
// `play`, yet would take `run` out of its offline mode, since there it counts as given.
const CLI::Validator kAddress(
    [](std::string& text) { return text.empty() ? "expected a web address, not nothing" : ""; },
    "");

// Tells "not given" from "given with the default's value": without --quit-after the result is
// nullopt, not 0.
template <class Value>
std::optional<Value> Given(const CLI::Option* option, const Value& value) {
  return option->count() ? std::optional<Value>(value) : std::nullopt;
}

// --levels DIR on `play` and `run`.
CLI::Option* AddLevelsOption(CLI::App& command, std::string& levels) {
  return command
      .add_option("--levels", levels,
                  "A folder of level files: each levelNN.json there replaces the built-in "
                  "level NN (default: $PARKING_GAME_LEVELS, else none)")
      ->type_name("DIR");
}

// Validators see only text that was typed, so the default size skips kScreenSize and must itself
// be one that ParseScreenSize accepts.
struct PlayCommand {
  std::string store, probeUrl, size = "1280x720", controls, levels, record;
  double quitAfter = 0;
  bool showFps = false, mute = false;
  // Set by Add and owned by the CLI::App, so Run needs Add to have been called and the app to be
  // still alive.
  CLI::Option* storeOption = nullptr;
  CLI::Option* recordOption = nullptr;
  CLI::Option* quitAfterOption = nullptr;
  CLI::Option* controlsOption = nullptr;
  CLI::Option* levelsOption = nullptr;

  void Add(CLI::App& cli) {
    CLI::App* play = cli.add_subcommand("play", "Play the game in a window");
    storeOption = play->add_option("--store", store, "The save file (default: as for prefs)")
                      ->type_name("PATH");
    play->add_option("--probe-url", probeUrl, "The address the connectivity probe asks")
        ->check(kAddress)
        ->type_name("URL");
    play->add_option("--size", size, "The window's size in pixels")
        ->check(kScreenSize)
        ->type_name("WxH")
        ->capture_default_str();
    // PositiveNumber refuses 0 and below, so a time that is handed on is more than 0.
    quitAfterOption =
        play->add_option("--quit-after", quitAfter, "Close the window by itself after this long")
            ->check(CLI::PositiveNumber)
            ->type_name("SECONDS");
    controlsOption = play->add_option("--controls", controls,
                                      "The on-screen driving controls (default: the scene's, "
                                      "steer); the keyboard and a gamepad drive in every scheme")
                         ->check(kControls)
                         ->type_name(kControlsNames);
    play->add_flag("--show-fps", showFps,
                   "Show frames per second and the frame time at the bottom centre");
    play->add_flag("--mute", mute, "Start without sound (the M key turns it on and off)");
    levelsOption = AddLevelsOption(*play, levels);
    recordOption = play->add_option("--record", record,
                                    "Write the session as it goes as a scenario script that "
                                    "`run FILE` replays")
                       ->type_name("FILE");
  }
  int Run(std::ostream& err) const {
    // Levels are read before the window opens, so a faulty level file ends the command with
    // nothing shown.
    if (!UseLevels(Given(levelsOption, levels), err)) return kUsageError;
    std::optional<int> controlType;
    // Without the option `controls` is empty and would parse to nullopt, so the count guards the
    // dereference. A given name has already passed kControls.
    if (controlsOption->count()) controlType = static_cast<int>(*ParseControls(controls));
    return RunWindow({.store = Given(storeOption, store),
                      .probeUrl = probeUrl,
                      .size = *ParseScreenSize(size),
                      .quitAfter = Given(quitAfterOption, quitAfter),
                      .controlType = controlType,
                      .showFps = showFps,
                      .mute = mute,
                      .record = Given(recordOption, record)});
  }
};

// The script path is bound straight into `options`; the other settings wait in fields of their own
// until Run copies them over.
struct RunScenarioCommand {
  RunOptions options;
  std::string size = "1280x720", store, log, scene, analytics, levels, probeUrl;
  double step = 1.0 / 60.0;
  bool listCommands = false;
  CLI::Option *storeOption = nullptr, *logOption = nullptr, *sceneOption = nullptr,
              *analyticsOption = nullptr, *stepOption = nullptr, *levelsOption = nullptr,
              *probeUrlOption = nullptr;

  void Add(CLI::App& cli) {
    CLI::App* run = cli.add_subcommand(
        "run", "Play a scenario script headless, at a fixed step, as fast as the machine goes");
    run->footer(
        "Exit status: 0 every check passed; 1 a check failed or the engine reported an error; "
        "2 a fault of the script (unknown command, bad argument, bad PATH) or of the set-up.");
    // Not marked as required, because --list-commands works without a script; the callback below
    // demands one otherwise.
    CLI::Option* script =
        run->add_option("SCRIPT", options.script, "The scenario script")->type_name("FILE");
    run->add_flag("--list-commands", listCommands,
                  "Print the usage of every command and check a script can use")
        ->excludes(script);
    // Runs as part of the parse, so the error it throws reaches the catch in RunCli like any other
    // usage error. It captures `this`, so the struct must stay where it is after Add.
    run->callback([this] {
      if (!listCommands && options.script.empty()) throw CLI::RequiredError("SCRIPT");
    });
    stepOption = run->add_option("--step", step, "Seconds of game time per frame (default 1/60)")
                     ->check(kStep)
                     ->type_name("SECONDS");
    run->add_option("--size", size, "The virtual screen in pixels")
        ->check(kScreenSize)
        ->type_name("WxH")
        ->capture_default_str();
    storeOption =
        run->add_option("--store", store,
                        "The save file (default: a new one in a temporary folder, removed after)")
            ->type_name("PATH");
    logOption = run->add_option("--log", log, "Write every engine log line to this file")
                    ->type_name("FILE");
    sceneOption = run->add_option("--scene", scene, "The first scene (default: the game's first)")
                      ->type_name("NAME");
    probeUrlOption = run->add_option("--probe-url", probeUrl,
                                     "The address the connectivity probe asks (default: none, "
                                     "the run is offline and every web request fails at once)")
                         ->check(kAddress)
                         ->type_name("URL");
    analyticsOption = run->add_option("--analytics", analytics,
                                      "The analytics queue file (default: in the temporary folder)")
                          ->type_name("FILE");
    levelsOption = AddLevelsOption(*run, levels);
  }
  int Run(std::ostream& out, std::ostream& err) {
    // Comes before the levels are read, so the listing works even when $PARKING_GAME_LEVELS names
    // a faulty folder.
    if (listCommands) return ListScenarioCommands(out);
    if (!UseLevels(Given(levelsOption, levels), err)) return kUsageError;
    // Without --step the float default in RunOptions stands, rather than this struct's double
    // narrowed.
    if (stepOption->count()) options.step = static_cast<float>(step);
    options.size = *ParseScreenSize(size);
    options.store = Given(storeOption, store);
    options.log = Given(logOption, log);
    options.scene = Given(sceneOption, scene);
    options.analyticsFile = Given(analyticsOption, analytics);
    options.probeUrl = Given(probeUrlOption, probeUrl);
    return RunScenario(options, out, err);
  }
};

struct PrefsCommand {
  std::string store;
  bool json = false;
  CLI::Option* storeOption = nullptr;

  void Add(CLI::App& cli) {
    CLI::App* prefs = cli.add_subcommand(
        "prefs", "Print every saved key with its type and value, sorted by key; only reads");
    storeOption =
        prefs
            ->add_option(
                "--store", store,
                "The save file (default: $PARKING_GAME_STORE, else "
                "$XDG_DATA_HOME/parking-game/prefs.db, else ~/.local/share/parking-game/prefs.db)")
            ->type_name("PATH");
    prefs->add_flag("--json", json, "Print a JSON array of {key, type, value}");
  }
  // Failing to settle on a path gives 1, the same status RunPrefsCommand returns for a file it
  // cannot read, not the usage status 2.
  int Run(std::ostream& out, std::ostream& err) const {
    try {
      const auto file = ResolveSaveFile(Given(storeOption, store));
      return RunPrefsCommand(file.string(), json, out, err);
    } catch (const std::runtime_error& error) {
      err << "error: " << error.what() << '\n';
      return 1;
    }
  }
};

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App cli("A parking game: drive, park, earn and tune cars.", "parking-game");
  // Exactly one subcommand must be given, which is what lets the last return below assume prefs.
  cli.require_subcommand(1);
  PlayCommand play;
  RunScenarioCommand run;
  PrefsCommand prefs;
  // The parse writes into these structs through references, so they are declared outside the try
  // block and live until Run has returned.
  play.Add(cli);
  run.Add(cli);
  prefs.Add(cli);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here as an exception too: exit prints the help to `out` and gives 0, while
    // real errors go to `err` with a nonzero code.
    const int status = cli.exit(error, out, err);
    return status == 0 ? 0 : kUsageError;
  }
  if (cli.got_subcommand("play")) return play.Run(err);
  if (cli.got_subcommand("run")) return run.Run(out, err);
  return prefs.Run(out, err);
}

}  // namespace app
