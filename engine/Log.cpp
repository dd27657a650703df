/*
 * Keeps one process-wide log state. Info, Warning and Error all pass through Write, which counts
 * errors, stores the line in a bounded queue and then hands it to every sink in the order they
 * were added.
 */
#include "engine/Log.h"

#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::deque<LogLine> lines;
  int nextId = 1;
  int errors = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

void Write(LogLevel level, std::string text) {
  auto& state = State();
  if (level == LogLevel::Error) ++state.errors;
  // Makes room before adding, so the queue never exceeds kKeptLines: with 4096 lines kept, the
  // next one pushes out the oldest. The error count is not reduced.
  if (state.lines.size() == Log::kKeptLines) state.lines.pop_front();
  state.lines.push_back({level, std::move(text)});
  const LogLine& line = state.lines.back();
  for (auto& [id, sink] : state.sinks) sink(line);
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

void Log::Info(std::string text) {
  Write(LogLevel::Info, std::move(text));
}
void Log::Warning(std::string text) {
  Write(LogLevel::Warning, std::move(text));
}
void Log::Error(std::string text) {
  Write(LogLevel::Error, std::move(text));
}

int Log::AddSink(Sink sink) {
  auto& state = State();
  state.sinks.emplace_back(state.nextId, std::move(sink));
  return state.nextId++;
}

// An unknown id removes nothing.
void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

const std::deque<LogLine>& Log::Lines() {
  return State().lines;
}
int Log::ErrorCount() {
  return State().errors;
}

// Sinks and the id counter are kept.
void Log::Clear() {
  State().lines.clear();
  State().errors = 0;
}

}  // namespace engine
