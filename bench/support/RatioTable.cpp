/*
 * Runs a program's benchmarks and turns their results into a table of goals met or missed.
 * RunWithTable hands the library a Collector, which prints as usual and stores each usable run in
 * Results under its plain name. The program's table builder then reads Results by those names, and
 * the rows it returns decide the exit code. A name or counter that was not collected throws, which
 * ends in a message instead of a table.
 */
#include "bench/support/RatioTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

// "BM_X/8/iterations:60/manual_time" -> "BM_X/8": the table names benchmarks without the
// settings they run with.
std::string PlainName(std::string name) {
  // Each setting is cut from its slash up to the next slash or the end: the example first loses
  // "/iterations:60", then "/manual_time".
  for (const char* setting : {"/iterations:", "/min_time:", "/manual_time", "/real_time"})
    if (const auto at = name.find(setting); at != std::string::npos) {
      const auto end = name.find('/', at + 1);
      name.erase(at, end == std::string::npos ? std::string::npos : end - at);
    }
  return name;
}

// Keeps the medians (or the single runs, without repetitions) while printing as usual.
class Collector : public benchmark::ConsoleReporter {
 public:
  explicit Collector(Results& results) : results_(results) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With 7 repetitions just the median passes: single runs carry repetitions 7, and the mean
      // and deviation have other aggregate names.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      // The adjusted time is per iteration in the run's own unit; 2.5 in milliseconds is divided
      // by 1000 to give 0.0025 s.
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      double items = 0;
      std::vector<std::pair<std::string, double>> counters;
      for (const auto& [name, counter] : run.counters) {
        if (name == "items") {
          items = counter.value;
          continue;
        }
        counters.emplace_back(name, counter.value);
      }
      results_.Add(PlainName(run.run_name.str()), seconds, items, std::move(counters));
    }
  }

 private:
  // Not owned: the Results must outlive the collector, so RunWithTable declares it first.
  Results& results_;
};

}  // namespace

void Results::Add(const std::string& name, double seconds, double itemsPerIteration,
                  std::vector<std::pair<std::string, double>> counters) {
  entries_.push_back({name, seconds, itemsPerIteration, std::move(counters)});
}

bool Results::Has(const std::string& name) const {
  return std::ranges::any_of(entries_, [&](const Entry& e) { return e.name == name; });
}

// Returns the first match, and the reference holds only until the next Add, which may move the
// entries.
const Results::Entry& Results::Find(const std::string& name) const {
  for (const Entry& entry : entries_)
    if (entry.name == name) return entry;
  throw std::runtime_error("no result for " + name + " (filtered out?)");
}

double Results::Seconds(const std::string& name) const {
  return Find(name).seconds;
}

double Results::SecondsPerItem(const std::string& name) const {
  const Entry& entry = Find(name);
  return entry.items > 0 ? entry.seconds / entry.items : entry.seconds;
}

double Results::Counter(const std::string& name, const std::string& counter) const {
  for (const auto& [key, value] : Find(name).counters)
    if (key == counter) return value;
  throw std::runtime_error("no counter " + counter + " in " + name);
}

// Negative differences fall in the first branch, so -2e-6 prints as "-2000.00 ns". Whole seconds
// stay in milliseconds: 2 s is "2000.00 ms".
std::string Time(double seconds) {
  char text[32];
  if (seconds < 1e-6)
    std::snprintf(text, sizeof text, "%.2f ns", seconds * 1e9);
  else if (seconds < 1e-3)
    std::snprintf(text, sizeof text, "%.2f µs", seconds * 1e6);
  else
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  return text;
}

std::string Ratio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

int RunWithTable(int argc, char** argv, const TableBuilder& table) {
  // Defaults first, so the same flags given on the command line win.
  std::vector<char*> args{argv[0]};
  // `args` keeps pointers into these strings, so they must live until the flags are parsed.
  std::string defaults[] = {"--benchmark_repetitions=7",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_report_aggregates_only=true"};
  for (std::string& flag : defaults) args.push_back(flag.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  // Initialize takes out the flags it knows and lowers `count`; whatever remains is unrecognized
  // and ends the program with 2.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  Results results;
  Collector collector(results);
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  std::vector<Row> rows;
  try {
    rows = table(results);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "no table: %s\n", error.what());
    return 2;
  }
  // A missed goal doesn't stop the printing, so the table is complete even when the result is 1.
  bool allMet = true;
  std::printf(
      "\n| Figure | Value | Baseline in the same run | Goal | Met |\n|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %s | %s | %s | %s |\n", row.figure.c_str(), row.value.c_str(),
                row.baseline.c_str(), row.goal.c_str(), row.met ? "yes" : "NO");
    allMet = allMet && row.met;
  }
  return allMet ? 0 : 1;
}

}  // namespace bench
