#include "src/menu/daily_reward/ClaimTimeText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu/daily_reward/DailyRewardFixture.h"

namespace test {
namespace {

using Korvane::Menu::DailyReward::ReadClaimTime;

struct Case {
  const char* text;
  const char* current;  // the culture reading it
  engine::DateTime now;
  std::optional<engine::DateTime> expected;
};

TEST(ClaimTimeTextTest, ReadsTheCurrentFormElseTheOtherSupportedForms) {
  const engine::DateTime now = At(2026, 12, 24, 12, 0, 0);
  const Case cases[] = {
      // Its own form, as the claim wrote it.
      {"12/23/2026 9:05:07 PM", "en-US", now, At(2026, 12, 23, 21, 5, 7)},
      // Forms no other culture shares, read after the language changed.
      {"23.12.2026 21:05:07", "en-US", now, At(2026, 12, 23, 21, 5, 7)},
      {"23.12.2026 9:05:07", "ja-JP", now, At(2026, 12, 23, 9, 5, 7)},
      {"2026/12/23 9:05:07", "de-DE", now, At(2026, 12, 23, 9, 5, 7)},
      {"12/23/2026 9:05:07 PM", "en-GB", now, At(2026, 12, 23, 21, 5, 7)},
      {"23/12/2026 21:05:07", "ja-JP", now, At(2026, 12, 23, 21, 5, 7)},
      {"12/23/2026 21:05:07", "ru-RU", now, At(2026, 12, 23, 21, 5, 7)},
      // Nothing fits.
      {"", "en-US", now, std::nullopt},
      {"23.12.2026", "en-US", now, std::nullopt},
      {"32.12.2026 21:05:07", "en-US", now, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " under " + c.current);
    EXPECT_EQ(ReadClaimTime(c.text, CultureNamed(c.current), c.now), c.expected);
  }
}

TEST(ClaimTimeTextTest, DayAndMonthThatCanSwapNeverGiveATimeInTheFuture) {
  // "03/04/2026 10:00:00" is 4 March in the month-first form and 3 April in the day-first
  // ones; read under ja-JP, which reads neither.
  const char* text = "03/04/2026 10:00:00";
  const engine::Culture japanese = CultureNamed("ja-JP");
  // Both readings have passed: the later one, so a streak still alive is not lost.
  EXPECT_EQ(ReadClaimTime(text, japanese, At(2026, 4, 4, 12, 0, 0)), At(2026, 4, 3, 10, 0, 0));
  // 3 April is still ahead: only 4 March can have been the claim.
  EXPECT_EQ(ReadClaimTime(text, japanese, At(2026, 3, 20, 12, 0, 0)), At(2026, 3, 4, 10, 0, 0));
  // Both ahead (the clock went back): no reading counts.
  EXPECT_EQ(ReadClaimTime(text, japanese, At(2026, 3, 1, 12, 0, 0)), std::nullopt);
  // A form no other culture reads, but in the future: no reading either.
  EXPECT_EQ(ReadClaimTime("2026/12/25 9:00:00", CultureNamed("de-DE"), At(2026, 12, 24, 9, 0, 0)),
            std::nullopt);
}

TEST(ClaimTimeTextTest, TheCurrentCulturesOwnReadingStandsEvenAheadOfNow) {
  // A device clock set back does not move a claim its own culture wrote.
  const engine::DateTime claim = At(2026, 12, 23, 21, 5, 7);
  EXPECT_EQ(ReadClaimTime("12/23/2026 9:05:07 PM", CultureNamed("en-US"), At(2026, 12, 1)), claim);
}

}  // namespace
}  // namespace test
