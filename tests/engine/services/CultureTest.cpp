/*
 * Checks how dates are written and read in each supported culture, and how a culture is chosen.
 * Format and TryParse are tested as a pair: a culture must read back its own text, while text in
 * another form is rejected unless the two forms happen to coincide. The rest covers lookup by
 * name, by locale name and from the environment. Culture::Current is shared by the whole process,
 * so the environment fixture restores the variables and then resets it.
 */
#include "engine/services/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace engine {
namespace {

// Parts that form no valid date give a default DateTime without a failure here, so callers must
// pass real dates.
DateTime At(int year, int month, int day, int hour, int minute, int second) {
  return DateTime::FromParts(year, month, day, hour, minute, second).value_or(DateTime());
}

// An unknown name fails the test but still returns the invariant culture, so the calling test can
// run on without reading an empty optional.
Culture Named(const std::string& name) {
  const std::optional<Culture> culture = Culture::FromName(name);
  EXPECT_TRUE(culture.has_value()) << name;
  return culture.value_or(Culture::Invariant());
}

struct Example {
  const char* culture;
  const char* morning;  // 23 Dec 2026, 09:05:07
  const char* evening;  // 23 Dec 2026, 21:05:07
};

// The two times differ only in the hour: 9 shows whether the hour is padded and 21 whether the
// clock has 12 or 24 hours. Day 23 cannot be a month, so the order of the fields is visible as
// well.
const Example kExamples[] = {
    {"invariant", "12/23/2026 09:05:07", "12/23/2026 21:05:07"},
    {"en-US", "12/23/2026 9:05:07 AM", "12/23/2026 9:05:07 PM"},
    {"en-GB", "23/12/2026 09:05:07", "23/12/2026 21:05:07"},
    {"de-DE", "23.12.2026 09:05:07", "23.12.2026 21:05:07"},
    {"fr-FR", "23/12/2026 09:05:07", "23/12/2026 21:05:07"},
    {"ru-RU", "23.12.2026 9:05:07", "23.12.2026 21:05:07"},
    {"ja-JP", "2026/12/23 9:05:07", "2026/12/23 21:05:07"},
};

TEST(CultureTest, FormatsTheDocumentedExamplesAndParsesThemBack) {
  const DateTime morning = At(2026, 12, 23, 9, 5, 7);
  const DateTime evening = At(2026, 12, 23, 21, 5, 7);
  for (const Example& example : kExamples) {
    SCOPED_TRACE(example.culture);
    const Culture culture = Named(example.culture);
    EXPECT_EQ(Format(morning, culture), example.morning);
    EXPECT_EQ(Format(evening, culture), example.evening);
    EXPECT_EQ(TryParse(example.morning, culture), morning);
    EXPECT_EQ(TryParse(example.evening, culture), evening);
  }
}

TEST(CultureTest, EveryCultureReadsBackItsOwnTextAroundTheClock) {
  // Midnight and noon are where a 12-hour clock goes wrong; single-digit days and months are
  // where unpadded fields do.
  for (const Culture& culture : Culture::All()) {
    for (int hour = 0; hour < 24; ++hour) {
      // Hour 0 gives "3/4/2026 12:00:09 AM" in en-US: day, month and hour lose their padding
      // there, while minutes and seconds keep it.
      const DateTime value = At(2026, 3, 4, hour, 0, 9);
      SCOPED_TRACE(culture.Name() + " " + Format(value, culture));
      EXPECT_EQ(TryParse(Format(value, culture), culture), value);
    }
  }
  const Culture us = Named("en-US");
  EXPECT_EQ(Format(At(2026, 1, 2, 0, 30, 0), us), "1/2/2026 12:30:00 AM");
  EXPECT_EQ(Format(At(2026, 1, 2, 12, 30, 0), us), "1/2/2026 12:30:00 PM");
  EXPECT_EQ(TryParse("1/2/2026 12:30:00 AM", us), At(2026, 1, 2, 0, 30, 0));
}

// The tolerance goes one way. A form without padding accepts "09" for 9, but a padded form rejects
// a lone "9", as the rejection cases for invariant and en-GB show.
TEST(CultureTest, UnpaddedFieldsAlsoAcceptPaddedDigits) {
  EXPECT_EQ(TryParse("03/04/2026 09:05:07 PM", Named("en-US")), At(2026, 3, 4, 21, 5, 7));
  EXPECT_EQ(TryParse("23.12.2026 09:05:07", Named("ru-RU")), At(2026, 12, 23, 9, 5, 7));
  EXPECT_EQ(TryParse("2026/12/23 09:05:07", Named("ja-JP")), At(2026, 12, 23, 9, 5, 7));
}

TEST(CultureTest, RejectsGarbageOtherFormsAndOutOfRangeFields) {
  struct Case {
    const char* culture;
    const char* text;
  };
  // The whole text has to match, so a single space before or after it is enough to fail. On the
  // 12-hour clock the hour runs from 1 to 12, which rules out both "13:05:07 PM" and "0:05:07 AM".
  // Fields that match the form are still checked against the calendar, as with 29 February 2026.
  const Case cases[] = {
      {"invariant", ""},
      {"invariant", "garbage"},
      {"invariant", "12/23/2026"},
      {"invariant", "12/23/2026 09:05:07 "},
      {"invariant", " 12/23/2026 09:05:07"},
      {"invariant", "12.23.2026 09:05:07"},  // other separators
      {"invariant", "12/23/2026 9:05:07"},   // padded hour missing its zero
      {"invariant", "12/23/26 09:05:07"},    // two-digit year
      {"invariant", "13/01/2026 09:05:07"},  // 13th month
      {"invariant", "12/23/2026 25:05:07"},  // 25th hour
      {"invariant", "12/23/2026 24:00:00"},
      {"invariant", "12/23/2026 09:60:07"},
      {"invariant", "02/29/2026 09:05:07"},     // not a leap year
      {"invariant", "12/23/2026 09:05:07 PM"},  // designator the form does not have
      {"en-US", "12/23/2026 9:05:07"},          // designator missing
      {"en-US", "12/23/2026 9:05:07 XM"},
      {"en-US", "12/23/2026 13:05:07 PM"},
      {"en-US", "12/23/2026 0:05:07 AM"},
      {"en-US", "123/23/2026 9:05:07 AM"},
      {"en-US", "12-23-2026 9:05:07 AM"},
      {"en-GB", "23.12.2026 09:05:07"},
      {"en-GB", "23/13/2026 09:05:07"},
      {"en-GB", "23/1/2026 09:05:07"},  // padded month missing its zero
      {"de-DE", "23/12/2026 09:05:07"},
      {"de-DE", "32.12.2026 09:05:07"},
      {"fr-FR", "23/12/2026 09h05"},
      {"ru-RU", "23.12.2026 25:05:07"},
      {"ja-JP", "23.12.2026 9:05:07"},
      {"ja-JP", "2026/12/23 9:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " \"" + c.text + "\"");
    // Named reports a misspelt culture as a failure of its own, so such a case cannot pass as a
    // rejection.
    EXPECT_FALSE(TryParse(c.text, Named(c.culture)).has_value());
  }
}

TEST(CultureTest, ADayFirstTextReadAsMonthFirstGivesAnotherDateWithoutError) {
  // The day must be 12 or less for the mix-up to go unnoticed: 03/04 is a valid date in either
  // order, whereas 23/12 read month first would fail on month 23.
  const DateTime thirdOfApril = At(2026, 4, 3, 10, 0, 0);
  const std::string written = Format(thirdOfApril, Named("en-GB"));
  ASSERT_EQ(written, "03/04/2026 10:00:00");
  // Same separators, so the invariant culture reads it without complaint, as 4 March.
  EXPECT_EQ(TryParse(written, Culture::Invariant()), At(2026, 3, 4, 10, 0, 0));
  // en-US differs only in its time part, which is why the day-first text fails there.
  EXPECT_EQ(TryParse("03/04/2026 10:00:00 AM", Named("en-US")), At(2026, 3, 4, 10, 0, 0));
  EXPECT_FALSE(TryParse(written, Named("en-US")).has_value());
  // A form with other separators cannot be confused at all.
  EXPECT_FALSE(TryParse(Format(thirdOfApril, Named("de-DE")), Culture::Invariant()).has_value());
}

TEST(CultureTest, NamesTheSupportedCultures) {
  std::vector<std::string> names;
  for (const Culture& culture : Culture::All()) names.push_back(culture.Name());
  // The vectors are compared element by element, so the order of Culture::All() is checked along
  // with its contents. A new culture needs an entry here, and one in kExamples to have its form
  // checked.
  EXPECT_EQ(names, (std::vector<std::string>{"invariant", "en-US", "en-GB", "de-DE", "fr-FR",
                                             "ru-RU", "ja-JP"}));
  EXPECT_EQ(Culture::Invariant().Name(), "invariant");
  EXPECT_EQ(Named("de-DE").Pattern(), "dd.MM.yyyy HH:mm:ss");
  // FromName wants the exact hyphenated name; the underscore form is a locale name and belongs to
  // FromLocaleName.
  EXPECT_FALSE(Culture::FromName("de_DE").has_value());
  EXPECT_FALSE(Culture::FromName("es-ES").has_value());
  EXPECT_FALSE(Culture::FromName("").has_value());
}

TEST(CultureTest, MapsLocaleNamesToCultures) {
  // Whatever follows "." or "@" does not affect the result. Language and territory must both
  // match: "de" and "de_AT" become invariant and do not fall back to de-DE. Unlike FromName, this
  // lookup gives a culture even for empty or unknown text.
  const std::map<std::string, std::string> cases = {
      {"de_DE.UTF-8", "de-DE"},
      {"de_DE", "de-DE"},
      {"de_DE@euro", "de-DE"},
      {"en_US.UTF-8", "en-US"},
      {"en_GB.ISO-8859-1", "en-GB"},
      {"fr_FR.UTF-8", "fr-FR"},
      {"ru_RU.UTF-8", "ru-RU"},
      {"ja_JP.eucJP", "ja-JP"},
      {"C", "invariant"},
      {"C.UTF-8", "invariant"},
      {"POSIX", "invariant"},
      {"de", "invariant"},
      {"de_AT.UTF-8", "invariant"},
      {"es_ES.UTF-8", "invariant"},
      {"", "invariant"},
      {"nonsense", "invariant"},
  };
  for (const auto& [locale, culture] : cases) {
    EXPECT_EQ(Culture::FromLocaleName(locale).Name(), culture) << locale;
  }
}

// Sets the three locale variables for one test and puts the old values back.
class CultureEnvironmentTest : public testing::Test {
 protected:
  void SetUp() override {
    // The variables are saved but not cleared, so a test starts with the machine's values until it
    // calls Set, which writes or removes all three.
    for (const char* name : kVariables) {
      if (const char* value = std::getenv(name)) saved_[name] = value;
    }
  }
  void TearDown() override {
    for (const char* name : kVariables) {
      // No saved entry means the variable was not set at all, which differs from being set to an
      // empty text, so it is removed again.
      if (saved_.contains(name)) {
        setenv(name, saved_[name].c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    // Drops a culture chosen with SetCurrent, which would otherwise carry over into later tests.
    Culture::ResetCurrent();
  }
  // A null pointer removes the variable, while "" sets it to an empty text. The arguments must
  // stay in the order of kVariables, since both arrays share one index.
  static void Set(const char* all, const char* time, const char* lang) {
    const char* values[] = {all, time, lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i] != nullptr) {
        setenv(kVariables[i], values[i], 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
  }

  static constexpr const char* kVariables[] = {"LC_ALL", "LC_TIME", "LANG"};
  std::map<std::string, std::string> saved_;
};

TEST_F(CultureEnvironmentTest, TakesTheFirstSetVariableOfLcAllLcTimeLang) {
  struct Case {
    const char* all;
    const char* time;
    const char* lang;
    const char* expected;
  };
  // An empty LC_ALL is skipped like an unset one. A value of "C" does count as set: it ends the
  // search and gives invariant, even though LC_TIME names a French locale.
  const Case cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de-DE"},
      {nullptr, "fr_FR.UTF-8", "ja_JP.UTF-8", "fr-FR"},
      {"", "fr_FR.UTF-8", "ja_JP.UTF-8", "fr-FR"},
      {nullptr, nullptr, "ja_JP.UTF-8", "ja-JP"},
      {"C", "fr_FR.UTF-8", "ja_JP.UTF-8", "invariant"},
      {nullptr, nullptr, nullptr, "invariant"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Set(c.all, c.time, c.lang);
    EXPECT_EQ(Culture::FromEnvironment().Name(), c.expected);
    // No reset happens between the cases, so Current has to follow the changed environment and not
    // hold on to the first answer.
    EXPECT_EQ(Culture::Current().Name(), c.expected);
  }
}

TEST_F(CultureEnvironmentTest, AnExplicitCultureWinsUntilReset) {
  Set(nullptr, nullptr, "ru_RU.UTF-8");
  Culture::SetCurrent(Named("en-GB"));
  EXPECT_EQ(Culture::Current().Name(), "en-GB");
  // With the explicit choice gone, the LANG value set at the start decides again.
  Culture::ResetCurrent();
  EXPECT_EQ(Culture::Current().Name(), "ru-RU");
}

}  // namespace
}  // namespace engine
