// Whole headless sessions as the program plays them (`parking-game run`), each in a
// process of its own: the simulated time against the real time it took, and the peak
// resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/support/RatioTable.h"

namespace {

const std::filesystem::path kSessions = PG_SESSIONS_DIR;

// The game time a script waits for: its `wait` lines (clicks add a few frames more).
double SimulatedSeconds(const std::filesystem::path& script) {
  std::ifstream in(script);
  double seconds = 0;
  // Only a line's first two words count: "wait 2.5" adds 2.5, and a line whose second word is no
  // number adds nothing. A script that can't be opened gives 0.
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command;
    double value = 0;
    if (words >> command >> value && command == "wait") seconds += value;
  }
  return seconds;
}

void Session(benchmark::State& state, const char* name) {
  const auto script = kSessions / name;
  // The process id keeps two benchmark programs running at once from sharing a store.
  const auto store = std::filesystem::temp_directory_path() /
                     ("session-bench-" + std::to_string(getpid()) + ".db");
  long peakKb = 0;
  for (auto _ : state) {
    std::filesystem::remove(store);
    const pid_t pid = fork();
    if (pid == 0) {
      execl(PG_GAME_BIN, PG_GAME_BIN, "run", script.c_str(), "--store", store.c_str(),
            static_cast<char*>(nullptr));
      // Reached only if execl fails. The child must leave here, or it would carry on as a second
      // copy of the benchmark; the parent sees 127 and reports the failure.
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 hands back the usage of this one child, so the peak doesn't mix in the benchmark's own
    // memory or earlier sessions.
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the session failed; run it with parking-game run to see why");
    // Linux gives ru_maxrss in kilobytes; the largest over the iterations is kept and divided by
    // 1024 below.
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  // Removing a file that isn't there is no error, so it doesn't matter which of them the session
  // left.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
  state.counters["simulated_s"] = SimulatedSeconds(script);
  state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
}

void BM_GarageSession(benchmark::State& state) {
  Session(state, "garage.scn");
}
// One iteration is one whole session; repetitions supply the further samples for the median.
BENCHMARK(BM_GarageSession)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FullSession(benchmark::State& state) {
  Session(state, "full.scn");
}
BENCHMARK(BM_FullSession)->Unit(benchmark::kMillisecond)->Iterations(1);

// Adds a speed row and a memory row for one session. Simulating 600 s in 0.5 s gives 1200x and
// meets the speed goal; memory is held to a fixed limit, with no baseline.
void Rows(const bench::Results& r, const std::string& name, const std::string& what,
          std::vector<bench::Row>& rows) {
  const double real = r.Seconds(name);
  const double simulated = r.Counter(name, "simulated_s");
  const double rss = r.Counter(name, "peak_rss_mb");
  char memory[32];
  std::snprintf(memory, sizeof memory, "%.1f MB", rss);
  rows.push_back(
      {what + ": speed", bench::Ratio(simulated / real) + " real time",
       "simulated " + std::to_string(static_cast<int>(simulated)) + " s in " + bench::Time(real),
       "at least 1000x", simulated / real >= 1000});
  rows.push_back({what + ": peak resident memory", memory, "—", "at most 40 MB", rss <= 40});
}

std::vector<bench::Row> Table(const bench::Results& r) {
  std::vector<bench::Row> rows;
  Rows(r, "BM_FullSession", "Whole session (start-up, purchases, 20 levels, free drive)", rows);
  Rows(r, "BM_GarageSession", "Garage session (start-up, purchases, idle)", rows);
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
