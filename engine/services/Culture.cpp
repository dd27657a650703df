/*
 * Holds a fixed table of cultures and picks one by name, by POSIX locale name or from the
 * environment, with the invariant culture as the fallback for locales. An explicit choice, kept in
 * one shared optional, overrides the environment until it is reset. Formatting and parsing both
 * use the pattern of the culture they are given.
 */
#include "engine/services/Culture.h"

#include <cstdlib>

#include "engine/services/DateTimePattern.h"

namespace engine {
namespace {

std::optional<Culture>& ExplicitCurrent() {
  static std::optional<Culture> current;
  return current;
}

}  // namespace

Culture::Culture(std::string name, std::string pattern)
    : name_(std::move(name)), pattern_(std::move(pattern)) {}

const std::vector<Culture>& Culture::All() {
  // The invariant culture has to stay first, since Invariant() returns the front entry.
  static const std::vector<Culture> all = {
      Culture("invariant", "MM/dd/yyyy HH:mm:ss"), Culture("en-US", "M/d/yyyy h:mm:ss tt"),
      Culture("en-GB", "dd/MM/yyyy HH:mm:ss"),     Culture("de-DE", "dd.MM.yyyy HH:mm:ss"),
      Culture("fr-FR", "dd/MM/yyyy HH:mm:ss"),     Culture("ru-RU", "dd.MM.yyyy H:mm:ss"),
      Culture("ja-JP", "yyyy/MM/dd H:mm:ss"),
  };
  return all;
}

const Culture& Culture::Invariant() {
  return All().front();
}

std::optional<Culture> Culture::FromName(std::string_view name) {
  for (const Culture& culture : All()) {
    if (culture.name_ == name) return culture;
  }
  return std::nullopt;
}

Culture Culture::FromLocaleName(std::string_view locale) {
  // language_TERRITORY.codeset@modifier: only language and territory name a culture.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return Invariant();
  std::string name(locale);
  // "de_DE.UTF-8" has been cut to "de_DE" and becomes "de-DE". A bare "de" matches no entry and
  // gives the invariant culture.
  if (const auto underscore = name.find('_'); underscore != std::string::npos) {
    name[underscore] = '-';
  }
  return FromName(name).value_or(Invariant());
}

Culture Culture::FromEnvironment() {
  // An empty variable counts as unset, as in the C library's own lookup.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even if its locale is unsupported: LC_ALL=C hides
    // LANG=de_DE.UTF-8.
    if (value != nullptr && *value != '\0') return FromLocaleName(value);
  }
  return Invariant();
}

Culture Culture::Current() {
  const std::optional<Culture>& current = ExplicitCurrent();
  // Without an explicit choice the environment is read anew at each call.
  return current ? *current : FromEnvironment();
}

void Culture::SetCurrent(const Culture& culture) {
  ExplicitCurrent() = culture;
}

void Culture::ResetCurrent() {
  ExplicitCurrent().reset();
}

std::string Format(const DateTime& value, const Culture& culture) {
  return FormatWithPattern(value, culture.Pattern());
}

std::optional<DateTime> TryParse(std::string_view text, const Culture& culture) {
  return ParseWithPattern(text, culture.Pattern());
}

}  // namespace engine
