#pragma once
// The engine log: information and warning lines for the game, error lines for faults the
// engine caught (an exception escaping a hook, a failed assertion). Every line goes to
// each sink; the console sink is installed by the program. The latest lines are kept in
// memory for tests and scenario checks, a bounded tail so a long session does not pile
// them up.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string text);
  static void Warning(std::string text);
  static void Error(std::string text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  static constexpr std::size_t kKeptLines = 4096;

  // The last kKeptLines lines logged since the last Clear(), oldest first.
  static const std::deque<LogLine>& Lines();
  // Errors logged since the last Clear(), also those no longer kept.
  static int ErrorCount();
  static void Clear();
};

}  // namespace engine
