#pragma once
// The engine log: information and warning lines for the game, error lines for faults the
// engine caught (an exception escaping a hook, a failed assertion). Every line goes to
// each sink; the console sink is installed by the program, tests read the memory sink.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

  // Everything logged since the last Clear(), kept in memory for tests and scenario checks.
  static const std::vector<LogLine>& Lines();
  static int ErrorCount();
  static void Clear();
};

}  // namespace engine
