#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/DateTime.h"

namespace engine {

// A supported device culture: its name and its general date-and-time pattern (the short
// date, a space, the long time). The current culture is read on the main thread.
class Culture {
 public:
  // invariant, en-US, en-GB, de-DE, fr-FR, ru-RU, ja-JP, in that order.
  static const std::vector<Culture>& All();
  static const Culture& Invariant();
  // Exact names as in All() ("de-DE", "invariant"); nothing for an unsupported name.
  static std::optional<Culture> FromName(std::string_view name);
  // A POSIX locale name such as "de_DE.UTF-8"; "C", "POSIX" and anything unsupported give
  // the invariant culture.
  static Culture FromLocaleName(std::string_view locale);
  // The first non-empty of LC_ALL, LC_TIME and LANG, read by FromLocaleName.
  static Culture FromEnvironment();

  // The culture set by SetCurrent, or else the environment's.
  static Culture Current();
  static void SetCurrent(const Culture& culture);
  // Back to the environment's culture.
  static void ResetCurrent();

  const std::string& Name() const { return name_; }
  const std::string& Pattern() const { return pattern_; }

  bool operator==(const Culture&) const = default;

 private:
  Culture(std::string name, std::string pattern);

  std::string name_;
  std::string pattern_;
};

// The culture's general date-and-time text, to the whole second.
std::string Format(const DateTime& value, const Culture& culture);
// Reads the culture's own form only; nothing for anything else. A text written under another
// culture with the same separators can still read as a different date (en-GB "03/04/2026"
// under en-US is 4 March).
std::optional<DateTime> TryParse(std::string_view text, const Culture& culture);

}  // namespace engine
