// The kill test: plays a scripted garage session (car purchases through the real buttons,
// level results, a counter saved every frame) in `parking-game run`, kills it with SIGKILL
// at random moments, reopens the save store and checks that it is sound, that everything
// seen committed while the game ran is still there, and that no purchase is half-made.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/TempFolder.h"
#include "content/cars/Cars.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::PreferenceStore;

constexpr std::int32_t kStartDollars = 200000;
constexpr int kCars = static_cast<int>(content::kCarSpecs.size());
constexpr int kFramesBetweenPurchases = 200;

std::string Key(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

// Buys every car in catalogue order, saves a level result after each purchase, and counts
// every frame in "Counter" and "Tally". Returns the last counter value.
std::int32_t WriteSession(const fs::path& script) {
  std::ofstream out(script);
  out << "pref set int Dollars " << kStartDollars << "\nads interstitial unready\nframes 2\n"
      << "click DailyRewardCloseButton\n";
  std::int32_t counter = 0;
  for (int car = 1; car < kCars; ++car) {
    out << "click RightArrow\nclick BuyButton\nclick ConfirmPurchaseButton\n"
        << "pref set int " << Key("Star", car - 1) << " 3\n";
    // Two keys of one frame: a frame's batch is saved whole, so they must always agree.
    for (int frame = 0; frame < kFramesBetweenPurchases; ++frame) {
      ++counter;
      out << "pref set int Counter " << counter << "\npref set int Tally " << counter
          << "\nframes 1\n";
    }
  }
  return counter;
}

pid_t StartGame(const std::string& game, const fs::path& script, const fs::path& store,
                const fs::path& log) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    const std::string scriptText = script.string(), storeText = store.string();
    const char* argv[] = {game.c_str(),      "run",     scriptText.c_str(), "--store",
                          storeText.c_str(), "--scene", "Garage",           nullptr};
    execv(game.c_str(), const_cast<char* const*>(argv));
    _exit(127);
  }
  return pid;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

void RemoveStore(const fs::path& store) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(store.string() + suffix);
}

using Values = std::map<std::string, std::int32_t>;

Values IntsOf(const PreferenceStore& store) {
  Values values;
  for (const auto& entry : store.Entries())
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) values[entry.key] = *number;
  return values;
}

// What a reader sees of the store while the game runs: its committed values, or nothing
// while the file is still being created.
std::optional<Values> Snapshot(const fs::path& store) {
  try {
    return IntsOf(PreferenceStore::OpenReadOnly(store));
  } catch (const engine::PreferenceStoreError&) {
    return std::nullopt;
  }
}

std::int32_t Get(const Values& values, const std::string& key, std::int32_t fallback = 0) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

// Whether a value seen committed moved the wrong way since: the counter only grows, the
// wallet only shrinks (the session only buys), purchases and level results stay as saved.
// Other keys (the shown car) may change freely but must not vanish.
bool ChangedWrongly(const std::string& key, std::int32_t seen, std::int32_t now) {
  if (key == "Counter" || key == "Tally") return now < seen;
  if (key == "Dollars") return now > seen;
  if (key.starts_with("BoughtCar") || key.starts_with("Star")) return now != seen;
  return false;
}

// The faults found in the store as reopened after a kill; empty when it is sound.
std::vector<std::string> CheckStore(const fs::path& store, const std::optional<Values>& seen) {
  std::vector<std::string> faults;
  auto [reopened, warning] = PreferenceStore::Open(store);
  if (warning) faults.push_back("reopening warned: " + *warning);
  const Values now = IntsOf(reopened);

  std::int32_t spent = 0;
  bool gap = false;
  for (int car = 1; car < kCars; ++car) {
    const bool owned = Get(now, Key("BoughtCar", car)) == 1;
    if (owned && gap)
      faults.push_back(Key("BoughtCar", car) + " is owned but an earlier car is not");
    gap = gap || !owned;
    if (owned) spent += content::kCarSpecs[car].price;
    if (now.contains(Key("Star", car - 1)) && !owned)
      faults.push_back(Key("Star", car - 1) + " is saved but the purchase before it is not");
  }
  if (Get(now, "Counter") != Get(now, "Tally"))
    faults.push_back("half a frame: Counter " + std::to_string(Get(now, "Counter")) + ", Tally " +
                     std::to_string(Get(now, "Tally")));
  if (now.contains("Dollars")) {
    if (Get(now, "Dollars") + spent != kStartDollars)
      faults.push_back("half a purchase: " + std::to_string(Get(now, "Dollars")) +
                       " dollars with cars worth " + std::to_string(spent) + " bought");
  } else if (spent != 0) {
    faults.push_back("cars are owned but no dollars are saved");
  }

  if (seen) {
    for (const auto& [key, value] : *seen) {
      if (!now.contains(key)) {
        faults.push_back(key + " was seen committed and is gone");
      } else if (ChangedWrongly(key, value, Get(now, key))) {
        faults.push_back(key + " was seen committed as " + std::to_string(value) + ", now " +
                         std::to_string(Get(now, key)));
      }
    }
  }
  return faults;
}

struct Options {
  std::string game;
  int kills = 50;
  unsigned seed = 1;
};

// One uninterrupted session: it must end well and leave every purchase made, or the kills
// would check nothing. Returns how long it took.
std::optional<Clock::duration> Calibrate(const Options& options, const fs::path& folder,
                                         const fs::path& script, std::int32_t lastCounter) {
  const fs::path store = folder / "prefs.db", log = folder / "game.log";
  const auto started = Clock::now();
  const pid_t pid = StartGame(options.game, script, store, log);
  int status = 0;
  waitpid(pid, &status, 0);
  const auto took = Clock::now() - started;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "kill test: the session itself failed (status " << status << "):\n"
              << ReadAll(log);
    return std::nullopt;
  }
  const Values values = IntsOf(PreferenceStore::OpenReadOnly(store));
  std::int32_t spent = 0;
  for (int car = 1; car < kCars; ++car) spent += content::kCarSpecs[car].price;
  if (Get(values, "Counter") != lastCounter ||
      Get(values, "Dollars", -1) != kStartDollars - spent ||
      Get(values, Key("BoughtCar", kCars - 1)) != 1) {
    std::cerr << "kill test: the session did not buy every car and count every frame\n";
    return std::nullopt;
  }
  RemoveStore(store);
  return took;
}

int Run(const Options& options) {
  const app::TempFolder folder("kill-test-");
  const fs::path script = folder.Path() / "session.scn", store = folder.Path() / "prefs.db",
                 log = folder.Path() / "game.log";
  const std::int32_t lastCounter = WriteSession(script);
  // The first run starts cold; the shorter of two is what a kill has to land in.
  const auto first = Calibrate(options, folder.Path(), script, lastCounter);
  if (!first) return 1;
  const auto second = Calibrate(options, folder.Path(), script, lastCounter);
  if (!second) return 1;
  const auto session = std::min(*first, *second);

  std::mt19937 random(options.seed);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  const double sessionSeconds = std::chrono::duration<double>(session).count();
  int midRun = 0, snapshots = 0, failures = 0;
  for (int round = 1; round <= options.kills; ++round) {
    RemoveStore(store);
    const std::chrono::duration<double> killAt(sessionSeconds * fraction(random));
    const auto snapAt = killAt * fraction(random);
    const auto started = Clock::now();
    const pid_t pid = StartGame(options.game, script, store, log);
    std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(snapAt));
    const std::optional<Values> seen = Snapshot(store);
    snapshots += seen.has_value();
    std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(killAt));
    int status = 0;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    midRun += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

    std::vector<std::string> faults;
    try {
      faults = CheckStore(store, seen);
    } catch (const std::exception& error) {
      faults.push_back(std::string("the store cannot be reopened: ") + error.what());
    }
    if (!faults.empty()) {
      ++failures;
      std::cerr << "kill " << round << " (seed " << options.seed << "):\n";
      for (const auto& fault : faults) std::cerr << "  " << fault << '\n';
    }
  }
  std::cout << "kill test: a session of " << sessionSeconds << " s, " << options.kills << " kills, "
            << midRun << " during the session, " << snapshots << " read while running; "
            << options.kills - failures << " stores sound after reopening, " << failures
            << " not\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Kills a scripted game session at random moments and checks the save store.",
               "kill-test");
  Options options;
  if (const char* kills = std::getenv("KILLS")) options.kills = std::atoi(kills);
  cli.add_option("--game", options.game, "The parking-game program")->required();
  cli.add_option("--kills", options.kills, "How many kills (default: $KILLS, else 50)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "Seed of the random kill moments")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  if (options.kills <= 0) {
    std::cerr << "kill-test: KILLS must be a positive number\n";
    return 2;
  }
  return Run(options);
}
