// The program's commands, driven in-process through RunCli as the shell would call them.
#include "app/Cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/TempFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "src/core/GameSettings.h"

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Holds what RunCli returned and wrote to the two streams it was given. Text sent straight to
// std::cerr does not appear in err.
struct Outcome {
  int status;
  std::string out, err;
};

class CliTest : public ::testing::Test {
 protected:
  // The argv pointers borrow from the strings in the argument list, which live until the call is
  // over. The count includes the program name, so Run({"run", script}) passes 3.
  Outcome Run(std::initializer_list<std::string> arguments) {
    std::vector<const char*> argv{"parking-game"};
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out, err;
    const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
  }

  // The unnamed stream closes at the end of its statement, so the text is on disk before a command
  // opens the file. Using a name twice overwrites the earlier script.
  std::string Script(const std::string& name, const std::string& text) {
    const fs::path file = folder_.Path() / name;
    std::ofstream(file) << text;
    return file.string();
  }

  // Only builds the path; nothing is created, so it also serves for files that must be missing.
  std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }

  // Copies the characters unchanged, line ends included. A file that cannot be opened reads as an
  // empty string, so a missing file shows up as a failed comparison.
  static std::string Read(const std::string& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // GoogleTest builds a new fixture object for each test, so names such as prefs.db can be reused
  // without one test seeing another's files.
  TempFolder folder_{"parking-game-cli-test-"};
};

TEST_F(CliTest, HelpDescribesTheProgramAndEachCommand) {
  const Outcome program = Run({"--help"});
  EXPECT_EQ(program.status, 0);
  for (const char* command : {"play", "run", "prefs"}) EXPECT_THAT(program.out, HasSubstr(command));

  const std::pair<const char*, std::vector<const char*>> commands[] = {
      {"play",
       {"--store", "--probe-url", "--size", "--controls", "steer|arrows|keyboard", "--mute",
        "--levels"}},
      {"run",
       {"SCRIPT", "--step", "--size", "--store", "--log", "--scene", "--probe-url", "--analytics",
        "--list-commands", "--levels", "Exit status"}},
      {"prefs", {"--store", "--json"}},
  };
  for (const auto& [command, options] : commands) {
    const Outcome help = Run({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    for (const char* option : options) EXPECT_THAT(help.out, HasSubstr(option)) << command;
  }
}

// A designer's level folder is read before anything starts, by the game's own level reader:
// a fault stops `play` and `run` alike with status 2, naming the file and the field.
TEST_F(CliTest, ABadLevelFolderStopsTheStartNamingTheFileAndTheField) {
  const fs::path folder = folder_.Path() / "levels";
  fs::create_directories(folder);
  const std::string script = Script("empty.scn", "");
  struct Case {
    const char* file;
    const char* text;
    std::string message;
  };
  // One case for each kind of fault: a value outside its range (0 minutes, where 1 to 30 is
  // allowed), a file number with no level behind it, and text that does not parse.
  const Case cases[] = {
      {"level03.json", R"({"title": "x", "minutes": 0})",
       "level03.json: field \"minutes\": expected a whole number from 1 to 30"},
      {"level21.json", "{}", "level21.json: there is no built-in level 21 to replace"},
      {"level02.json", "{", "level02.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = folder / c.file;
    std::ofstream(file) << c.text;
    // Both commands run while the list is being built, before the loop body, so each of them meets
    // the same bad file.
    for (const Outcome& outcome : {Run({"run", script, "--levels", folder.string()}),
                                   Run({"play", "--levels", folder.string()})}) {
      EXPECT_EQ(outcome.status, 2);
      // Joining with an empty name adds a trailing slash, so the expected text ends in "levels/",
      // the point where the file name follows.
      EXPECT_THAT(outcome.err, HasSubstr("error: --levels: " + (folder / "").string()));
      EXPECT_THAT(outcome.err, HasSubstr(c.message));
    }
    // Without this the next case would find two bad files, and its message could be about the
    // wrong one.
    fs::remove(file);
  }
  const Outcome missing = Run({"run", script, "--levels", File("nowhere")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.err, HasSubstr("nowhere: cannot read the level folder"));
}

TEST_F(CliTest, ALevelFolderReplacesOnlyItsLevelsAndTheVariableNamesOneToo) {
  const fs::path folder = folder_.Path() / "levels";
  fs::create_directories(folder);
  // LevelID counts from 0, so level02.json is LevelID 1 and its 7 minutes show as "07:00". LevelID
  // 0 has no file in the folder and keeps its built-in "02:00". The stray notes.txt must not count
  // as a fault.
  std::ofstream(folder / "level02.json") << R"({"title": "Mine", "minutes": 7,
      "spawn": {"position": [0, -6]}, "target": {"position": [0, 6], "size": [4, 7], "hold": 1},
      "obstacles": []})";
  std::ofstream(folder / "notes.txt") << "not a level";
  const std::string script = Script("clocks.scn",
                                    "ads interstitial unready\n"
                                    "pref set int LevelID 1\n"
                                    "scene load City\n"
                                    "frames 1\n"
                                    "expect text LevelClock \"07:00\"\n"
                                    "pref set int LevelID 0\n"
                                    "scene load City\n"
                                    "frames 1\n"
                                    "expect text LevelClock \"02:00\"\n");
  const Outcome given = Run({"run", script, "--levels", folder.string()});
  EXPECT_EQ(given.status, 0) << given.err;

  // The environment belongs to the whole process, so the variable is removed as soon as the run is
  // over. The last run below depends on that: it must fail its "07:00" expectation and return 1,
  // the status of a failed script, not 2, which marks a bad start.
  setenv("PARKING_GAME_LEVELS", folder.c_str(), 1);
  const Outcome fromVariable = Run({"run", script});
  unsetenv("PARKING_GAME_LEVELS");
  EXPECT_EQ(fromVariable.status, 0) << fromVariable.err;
  // Without a folder the built-in level 2 is back.
  EXPECT_EQ(Run({"run", script}).status, 1);
}

TEST_F(CliTest, RunListsEveryCommandsUsageOneFormALine) {
  const Outcome listed = Run({"run", "--list-commands"});
  EXPECT_EQ(listed.status, 0);
  // The newline at the end of each form proves that nothing else follows it on its line.
  for (const char* form : {"click PATH\n", "clock set YYYY-MM-DDTHH:MM:SS\n", "clock add SECONDS\n",
                           "expect text PATH \"TEXT\"\n", "expect car-speed MIN MAX\n"})
    EXPECT_THAT(listed.out, HasSubstr(form));
  EXPECT_EQ(listed.err, "");
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
  const std::string script = Script("empty.scn", "");
  // The empty list stands for a call with no command at all. 1e-46 is less than half the smallest
  // positive float, about 1.4e-45, so it rounds to 0 even though it parses as a positive double.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"dance"},
      {"run"},
      {"run", script, "--size", "1280"},
      {"run", script, "--size", "0x720"},
      {"run", script, "--step", "0"},
      {"run", script, "--step", "fast"},
      // Positive as a double, 0 as the float the run steps by.
      {"run", script, "--step", "1e-300"},
      {"run", script, "--step", "1e-46"},
      {"run", script, "--frobnicate"},
      {"run", script, "--list-commands"},
      {"play", "--size", "wide"},
      {"play", "--controls", "wheel"},
      {"play", "--mute=loud"},
  };
  for (const auto& arguments : cases) {
    // Run takes an initializer_list, which cannot be made from a vector, so the call is put
    // together here by hand.
    std::vector<const char*> argv{"parking-game"};
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(static_cast<int>(argv.size()), argv.data(), out, err), 2)
        << ::testing::PrintToString(arguments);
  }
}

// An empty address must not fall back to the probe's default on the internet.
TEST_F(CliTest, AnEmptyProbeAddressIsABadArgument) {
  // The script itself is valid, so the status of 2 can come only from the address.
  const std::string script = Script("empty.scn", "");
  for (const auto& outcome :
       {Run({"run", script, "--probe-url", ""}), Run({"play", "--probe-url", ""})}) {
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.err, HasSubstr("--probe-url"));
  }
}

TEST_F(CliTest, PlaySaysTheWindowIsNotBuiltAndExitsWithTwo) {
  for (const bool mute : {false, true}) {
    std::ostringstream captured;
    // The message goes to std::cerr and not to the stream passed to RunCli, so the buffer is
    // swapped for the call. It must be put back before captured goes out of scope, or std::cerr
    // would write to a destroyed buffer.
    std::streambuf* const console = std::cerr.rdbuf(captured.rdbuf());
    const Outcome outcome = mute ? Run({"play", "--mute"}) : Run({"play"});
    std::cerr.rdbuf(console);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(captured.str(), HasSubstr("parking-game run SCRIPT"));
  }
}

TEST_F(CliTest, AScriptThatCannotBeReadExitsWithTwo) {
  const std::string tooLarge = File("large.scn");
  std::ofstream(tooLarge).close();
  // One byte over the limit. resize_file needs an existing file, which is why an empty one is
  // created first.
  fs::resize_file(tooLarge, 64 * 1024 * 1024 + 1);  // sparse: no disk is used
  // The cases fail at different points. A missing file fails on opening, while a directory and
  // /proc/self/mem can be opened and fail on the first read. /dev/zero has no useful size and
  // never ends, so the limit has to hold for the bytes read and not just for the reported size.
  const std::pair<std::string, const char*> cases[] = {
      {File("missing.scn"), "No such file or directory"},
      {folder_.Path().string(), "Is a directory"},
      {"/proc/self/mem", "Input/output error"},
      {tooLarge, "larger than 64 MiB"},
      {"/dev/zero", "larger than 64 MiB"},
  };
  for (const auto& [script, why] : cases) {
    const Outcome outcome = Run({"run", script});
    EXPECT_EQ(outcome.status, 2) << script;
    EXPECT_THAT(outcome.err, HasSubstr(script + ": cannot read the script: " + why));
  }
}

// Opening a FIFO for reading waits for a writer: the run must not.
TEST_F(CliTest, AFifoWithoutAWriterReadsAsAnEmptyScript) {
  const std::string fifo = File("script.fifo");
  // An ASSERT, because without the FIFO the run would only test a missing file. A run that did
  // wait for a writer would hang here instead of failing.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Outcome outcome = Run({"run", fifo});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
}

TEST_F(CliTest, AScreenOfMoreThan8192PixelsASideIsRefused) {
  const std::string script = Script("empty.scn", "");
  // Each side is tried alone and then both together, so a check of only one side would be noticed.
  for (const char* size : {"8193x720", "1280x8193", "16384x16384"}) {
    for (const auto& outcome :
         {Run({"run", script, "--size", size}), Run({"play", "--size", size})}) {
      EXPECT_EQ(outcome.status, 2) << size;
      EXPECT_THAT(outcome.err, HasSubstr("--size")) << size;
      EXPECT_THAT(outcome.err, HasSubstr("at most 8192")) << size;
    }
  }
  // The limit itself is allowed: 8192 passes where 8193 is refused.
  EXPECT_EQ(Run({"run", script, "--size", "8192x1"}).status, 0);
}

TEST_F(CliTest, AGivenStoreKeepsWhatRunsSaveAndPrefsListsIt) {
  const std::string store = File("prefs.db");
  const std::string visit = Script("visit.scn", "scene load TestPrefs\nframes 1\n");
  EXPECT_EQ(Run({"run", visit, "--store", store}).status, 0);
  // The scene saved "Farewell" while being torn down at the end of the run.
  const std::string again = Script("again.scn",
                                   "expect pref Visits 1\nexpect pref Farewell bye\n"
                                   "scene load TestPrefs\nframes 1\nexpect pref Visits 2\n");
  // The first two expectations come before the scene is loaded, so their values can only have come
  // from the store file. Loading the scene then raises Visits from 1 to 2.
  const Outcome second = Run({"run", again, "--store", store});
  EXPECT_EQ(second.status, 0) << second.err;

  const Outcome listed = Run({"prefs", "--store", store});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_THAT(listed.out, HasSubstr("Visits"));
  // The quotes are part of the listing: string values are printed inside them.
  EXPECT_THAT(listed.out, HasSubstr("\"bye\""));
  const Outcome json = Run({"prefs", "--store", store, "--json"});
  EXPECT_EQ(nlohmann::json::parse(json.out).size(), 3u);  // Farewell, Ratio, Visits
}

TEST_F(CliTest, WithoutAStoreEachRunStartsEmptyAndLeavesNoFilesBehind) {
  // Temporary folders go under TMPDIR, so pointing it here shows what the runs leave.
  const fs::path temporary = folder_.Path() / "tmp";
  fs::create_directory(temporary);
  const char* const previous = std::getenv("TMPDIR");
  // Copied because setenv may invalidate the pointer getenv returned. After that call, previous
  // serves only to tell whether the variable was set.
  const std::string saved = previous ? previous : "";
  setenv("TMPDIR", temporary.c_str(), 1);
  const std::string script = Script("fresh.scn",
                                    "expect no-pref Visits\nscene load TestPrefs\nframes 1\n"
                                    "expect pref Visits 1\n");
  const Outcome first = Run({"run", script});
  // The same script again: its opening "expect no-pref Visits" would fail if the first run's count
  // had survived.
  const Outcome second = Run({"run", script});
  // A variable that was not set is removed again, since an empty TMPDIR is not the same as none.
  if (previous) {
    setenv("TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(fs::is_empty(temporary));
}

TEST_F(CliTest, TheLogFileHoldsEveryLevelAndTheConsoleOnlyWarnings) {
  const std::string log = File("run.log");
  const std::string script = Script("log.scn", "scene load TestPrefs\nframes 1\n");
  const Outcome outcome = Run({"run", script, "--log", log});
  EXPECT_EQ(outcome.status, 0);
  // A fresh store makes this visit number 1. The same words must be missing from the error stream,
  // because the line has level info.
  EXPECT_THAT(Read(log), HasSubstr("info: visit 1\n"));
  EXPECT_THAT(outcome.err, Not(HasSubstr("visit 1")));
}

TEST_F(CliTest, ADamagedStoreIsMovedAsideAndTheRunStartsEmpty) {
  const std::string store = File("prefs.db");
  std::ofstream(store) << "this is not a database, and it is long enough to be read as a header";
  // The script checks from the inside that the store is empty and that the log names the damaged
  // file, then saves a key for the listing at the end.
  const std::string script = Script("damaged.scn",
                                    "expect no-pref Visits\nexpect log \"prefs.db\"\n"
                                    "pref set int Coins 5\nframes 1\n");
  const Outcome outcome = Run({"run", script, "--store", store});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_THAT(outcome.err, HasSubstr("warning:"));
  int files = 0;
  bool keptOld = false;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    const std::string name = entry.path().filename().string();
    // The name given to the old file is not fixed here, only that it begins with the store's name.
    // The store itself and the -wal and -shm files that SQLite keeps beside it are left out, so
    // what remains is the file moved aside.
    if (name.starts_with("prefs.db") && name != "prefs.db" && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      ++files;
      // The old bytes must survive: the file is to be moved, not replaced by an empty one.
      keptOld = Read(entry.path().string()).starts_with("this is not a database");
    }
  }
  EXPECT_EQ(files, 1);
  EXPECT_TRUE(keptOld);
  // Finding Coins shows that a working store now stands at the original path.
  EXPECT_THAT(Run({"prefs", "--store", store}).out, HasSubstr("Coins"));
}

TEST_F(CliTest, AStoreInUseIsRefusedWithTwoAndStillListed) {
  const std::string store = File("prefs.db");
  // Stays open until the end of the test, so both commands below meet a store in use. The holder
  // is this same process, so the refusal must work within one process too, whatever the message
  // says.
  auto held = engine::PreferenceStore::Open(store);
  held.store.SetInt("Dollars", 5000);
  // Commit returns nothing on success. Without it the 5000 would not have been saved for the
  // listing to find.
  ASSERT_EQ(held.store.Commit(), std::nullopt);
  const std::string script = Script("spend.scn", "pref set int Dollars 100\nframes 1\n");
  const Outcome run = Run({"run", script, "--store", store});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr("in use by another process"));
  // Listing works while the store is held. The 5000 also shows that the refused run did not save
  // its 100.
  const Outcome listed = Run({"prefs", "--store", store});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_THAT(listed.out, HasSubstr("5000"));
}

TEST_F(CliTest, DumpWritesTheSceneAsJsonToAFile) {
  const std::string dump = File("scene.json");
  // The path is quoted inside the script, and the empty output checked below shows that a dump
  // given a file prints nothing.
  const std::string script =
      Script("dump.scn", "scene load TestButtons\nclick Press\ndump \"" + dump + "\"\n");
  const Outcome outcome = Run({"run", script});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  const auto scene = nlohmann::json::parse(Read(dump));
  EXPECT_EQ(scene["scene"], "TestButtons");
  const auto& canvas = scene["objects"][0];
  EXPECT_EQ(canvas["name"], "Canvas");
  // Children are looked up by name, so the checks do not depend on their order under the canvas.
  std::map<std::string, nlohmann::json> byName;
  for (const auto& child : canvas["children"]) byName[child["name"]] = child;
  // Returns the first component of the given type, or null when the object or component is
  // missing. A key looked up in null gives null, so the comparison fails without a crash.
  const auto component = [&](const std::string& object, const std::string& type) {
    for (const auto& entry : byName[object]["components"])
      if (entry["type"] == type) return entry;
    return nlohmann::json();
  };
  // The script clicked Press once before the dump, and the counter reads "1".
  EXPECT_EQ(component("Counter", "Label")["text"], "1");
  EXPECT_EQ(component("Locked", "Button")["interactable"], false);
  EXPECT_EQ(component("Gauge", "Image")["fillAmount"], 0.25);
  EXPECT_EQ(byName["Sleeper"]["activeInHierarchy"], false);
  // A path joins the names from the root down with slashes.
  EXPECT_EQ(byName["Press"]["children"][0]["path"], "Canvas/Press/Caption");
}

TEST_F(CliTest, StepSizeAndSceneOptionsShapeTheRun) {
  // A step of 0.1 s: the routine's one-second wait ends in frame 11.
  const std::string routine = Script("step.scn",
                                     "frames 10\nexpect text Status \"waiting\"\nframes 1\n"
                                     "expect text Status \"moved\"\n");
  // The script never loads a scene, so its expectations also prove that --scene did so before the
  // first line ran.
  const Outcome stepped = Run({"run", routine, "--step", "0.1", "--scene", "TestRoutine"});
  EXPECT_EQ(stepped.status, 0) << stepped.err;

  // Pointer positions are fractions of the screen: 0.5 of 800 is 400 and 0.25 of 600 is 150, the
  // numbers in the readout.
  const std::string pointer =
      Script("size.scn",
             "pointer move 0.5 0.25\nframes 1\n"
             "expect text Readout \"pressed  held - scroll 0 pointer up at 400 150\"\n");
  const Outcome sized = Run({"run", pointer, "--size", "800x600", "--scene", "TestInput"});
  EXPECT_EQ(sized.status, 0) << sized.err;

  // An unknown scene counts as a bad argument with status 2, not as a failed expectation with
  // status 1.
  const Outcome unknown = Run({"run", pointer, "--scene", "Nowhere"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("no scene is named \"Nowhere\""));
}

TEST_F(CliTest, ProbeAddressAndAnalyticsFileReachTheGameSettings) {
  const std::string script = Script("settings.scn", "");
  const std::string analytics = File("events.jsonl");
  EXPECT_EQ(
      Run({"run", script, "--probe-url", "http://127.0.0.1:1/", "--analytics", analytics}).status,
      0);
  // RunCli works in this process and the settings outlive the call, so they can be read
  // afterwards. The script is empty, so the values come from the options alone.
  EXPECT_EQ(Korvane::GameSettings::Current().probeUrl, "http://127.0.0.1:1/");
  EXPECT_EQ(Korvane::GameSettings::Current().analyticsFile, analytics);
}

}  // namespace
}  // namespace app
