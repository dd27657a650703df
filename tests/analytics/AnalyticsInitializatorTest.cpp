/*
 * Runs the analytics component inside a loaded scene and checks what comes out on two sides: Info
 * lines in the engine log and events recorded by the analytics kit. A typical test loads the
 * scene, calls a static sender on AnalyticsEvents as game code would, then compares the newest
 * line and event with the expected ones. The kit, the game settings and the device clock are
 * process-wide state, so the fixture puts them back between tests. A setting the component should
 * pick up has to be in place before the scene is loaded.
 */
#include "src/analytics/AnalyticsInitializator.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SpineFixture.h"
#include "engine/services/DeviceClock.h"
#include "kits/analytics/Analytics.h"
#include "kits/analytics/StartupBuilder.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/GameSettings.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Korvane::Analytics;

class AnalyticsInitializatorTest : public SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    analyticskit::Analytics::ResetForTests();
    // A fixed time makes the stamps in the queue file predictable. Hour 9, minute 5 and second 7
    // have one digit each, so the expected "09:05:07" also checks the zero padding.
    engine::DeviceClock::Set(engine::DateTime::FromParts(2026, 12, 23, 9, 5, 7).value());
  }
  // The base fixture goes first, so whatever it tears down still sees the kit, settings and clock
  // as the test left them.
  void TearDown() override {
    SpineFixture::TearDown();
    analyticskit::Analytics::ResetForTests();
    // Drops the analyticsFile path set by the queue file test. Left in place, it would reach the
    // test that expects an empty QueueFile.
    Korvane::GameSettings::Current() = Korvane::GameSettings();
    engine::DeviceClock::Reset();
  }

  // The frame after loading lets the component get through its first update before a test sends
  // anything.
  void LoadWithReporter() {
    Load("Garage", [](engine::Scene& scene) {
      scene.CreateRoot("Analytics").AddComponent<AnalyticsInitializator>();
    });
    Frames(1);
  }

  // rfind with position 0 can match only at the start, so this drops lines that begin with the
  // kit's name and keeps those that mention it later. Callers compare the whole vector, so a
  // doubled report fails as well as a missing one.
  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Info && line.text.rfind("analyticskit", 0) != 0)
        lines.push_back(line.text);
    return lines;
  }
  // With nothing logged this gives a null JSON value instead of calling back() on an empty
  // container. Looking up a key in it yields null again, so the caller's comparison fails without
  // a crash.
  nlohmann::json LastEvent() const {
    const auto& events = analyticskit::Analytics::LoggedEvents();
    return events.empty() ? nlohmann::json() : nlohmann::json(events.back());
  }
};

TEST_F(AnalyticsInitializatorTest, StartsTheSdkWithItsOptionsInOrderAndTheKey) {
  LoadWithReporter();
  EXPECT_TRUE(analyticskit::Analytics::IsStarted());
  EXPECT_EQ(analyticskit::Analytics::QueueFile(), "") << "no file asked for: kept in memory";
  // The whole list is compared, so an extra option or a changed order fails too.
  EXPECT_EQ(analyticskit::Analytics::Options().applied,
            (std::vector<std::string>{"crashReporting=true", "logging=true", "logLevel=verbose",
                                      "messaging=true"}));
  EXPECT_STREQ(AnalyticsInitializator::AnalyticsKey, "HQ4TZNW8RKD2MPLJ7VXA");
  EXPECT_TRUE(analyticskit::IsApplicationKey(AnalyticsInitializator::AnalyticsKey));
}

TEST_F(AnalyticsInitializatorTest, ButtonsAreReportedAsItemsViewed) {
  LoadWithReporter();
  struct Case {
    SingleEventButtons button;
    const char* name;
    // Text, not a number: item_id is expected as the string "2" for Upgrade.
    const char* number;
  };
  const Case cases[] = {
      {SingleEventButtons::Drive, "Drive", "0"},
      {SingleEventButtons::Customization, "Customization", "1"},
      {SingleEventButtons::Upgrade, "Upgrade", "2"},
      {SingleEventButtons::Levels, "Levels", "3"},
      {SingleEventButtons::FreeMode, "FreeMode", "4"},
      {SingleEventButtons::FirstLevel, "FirstLevel", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the log is emptied here; the kit's events pile up across the loop. That is why one line
    // is expected per pass but six events after it.
    engine::Log::Clear();
    AnalyticsEvents::SendSingleEventButtonClicked(c.button);
    EXPECT_EQ(InfoLines(),
              std::vector<std::string>{std::string("SingleEvent / ") + c.name + " / " + c.number});
    EXPECT_EQ(LastEvent()["event"], "item_viewed");
    EXPECT_EQ(LastEvent()["parameters"],
              (nlohmann::json{{"item_id", c.number}, {"item_name", c.name}}));
  }
  EXPECT_EQ(analyticskit::Analytics::LoggedEvents().size(), std::size(cases));
}

TEST_F(AnalyticsInitializatorTest, LevelResultsAreReportedWithTheirLevelNumber) {
  LoadWithReporter();
  struct Case {
    int level;
    MultipleEventButtons button;
    const char* event;
  };
  // The level goes out twice in different types: for level 12, level_number is the number 12 and
  // level_name the string "12".
  const Case cases[] = {
      {1, MultipleEventButtons::LevelCompleted, "level_completed"},
      {12, MultipleEventButtons::DoubleMoney, "ad_click"},
      {5, MultipleEventButtons::NoThanks, "ad_skipped"},
      {20, MultipleEventButtons::ContinueRace, "ad_rewarded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    engine::Log::Clear();
    AnalyticsEvents::SendMultipleEventButtonClicked(c.level, c.button);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{std::string("MultipleEvent / ") + c.event +
                                                    " / " + std::to_string(c.level)});
    EXPECT_EQ(LastEvent()["event"], c.event);
    EXPECT_EQ(LastEvent()["parameters"],
              (nlohmann::json{{"level_number", c.level}, {"level_name", std::to_string(c.level)}}));
  }
}

TEST_F(AnalyticsInitializatorTest, AResultWithoutAnEventIsReportedAndNotSent) {
  LoadWithReporter();
  // The cast gives a value with no event name of its own. The outcome wanted is a warning as the
  // last log line and nothing passed to the kit.
  AnalyticsEvents::SendMultipleEventButtonClicked(3, static_cast<MultipleEventButtons>(9));
  EXPECT_TRUE(analyticskit::Analytics::LoggedEvents().empty());
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning);
}

TEST_F(AnalyticsInitializatorTest, NothingIsReportedWithoutTheComponentOrAfterItIsGone) {
  // Sent before the component exists. The empty event list at the end shows it was dropped, not
  // held back and delivered after loading.
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Upgrade);
  LoadWithReporter();
  engine::SceneManager::Unload();
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Upgrade);
  AnalyticsEvents::SendMultipleEventButtonClicked(4, MultipleEventButtons::NoThanks);
  EXPECT_TRUE(analyticskit::Analytics::LoggedEvents().empty());
  EXPECT_EQ(AnalyticsEvents::OnSingleEventButtonClicked.Count(), 0);
  EXPECT_EQ(AnalyticsEvents::OnMultipleEventButtonClicked.Count(), 0);
}

TEST_F(AnalyticsInitializatorTest, TheQueueFileNamesEveryEventSent) {
  const fs::path queue =
      fs::temp_directory_path() / ("analytics-reporter-" + std::to_string(::getpid()) + ".jsonl");
  // A file left under the same name would otherwise be mixed up with this run's lines.
  fs::remove(queue);
  Korvane::GameSettings::Current().analyticsFile = queue.string();
  LoadWithReporter();
  AnalyticsEvents::SendSingleEventButtonClicked(SingleEventButtons::Upgrade);
  AnalyticsEvents::SendMultipleEventButtonClicked(5, MultipleEventButtons::NoThanks);

  std::vector<nlohmann::json> lines;
  std::ifstream in(queue);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the file
  // behind.
  fs::remove(queue);
  ASSERT_EQ(lines.size(), 2u);
  // Comparing parsed JSON ignores key order and spacing but not types: "2" is a string here, while
  // level_number below is a number.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event": "item_viewed",
      "parameters": {"item_id": "2", "item_name": "Upgrade"}, "time": "2026-12-23T09:05:07"})"));
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event": "ad_skipped",
      "parameters": {"level_number": 5, "level_name": "5"}, "time": "2026-12-23T09:05:07"})"));
}

}  // namespace
}  // namespace test
