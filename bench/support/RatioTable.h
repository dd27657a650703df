#pragma once
// The verdict table every benchmark program prints after its runs: each figure against a
// baseline measured in the same run, with its goal, so a busy machine slows both sides
// and leaves the ratio standing.
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Medians of the runs, by benchmark name ("BM_ChannelSend/8").
class Results {
 public:
  void Add(const std::string& name, double seconds, double itemsPerIteration,
           std::vector<std::pair<std::string, double>> counters);
  bool Has(const std::string& name) const;
  // Median real time of one iteration.
  double Seconds(const std::string& name) const;
  // Median real time per item: a benchmark names its items per iteration in the counter
  // "items" (handlers called, objects stepped); without it, per iteration.
  double SecondsPerItem(const std::string& name) const;
  double Counter(const std::string& name, const std::string& counter) const;

 private:
  struct Entry {
    std::string name;
    double seconds;
    double items;
    std::vector<std::pair<std::string, double>> counters;
  };
  const Entry& Find(const std::string& name) const;
  std::vector<Entry> entries_;
};

struct Row {
  std::string figure;
  std::string value;
  std::string baseline;  // what it is compared with, and the ratio
  std::string goal;
  bool met;
};

using TableBuilder = std::function<std::vector<Row>(const Results&)>;

// Runs the program's benchmarks, by default as 7 randomly interleaved repetitions
// reported by their medians (command-line flags override), then prints the table.
// Returns 0 when every row met its goal, 1 otherwise.
int RunWithTable(int argc, char** argv, const TableBuilder& table);

// "12.3 ns", "4.56 µs", "7.89 ms"
std::string Time(double seconds);
// "1.23x"
std::string Ratio(double ratio);

}  // namespace bench
