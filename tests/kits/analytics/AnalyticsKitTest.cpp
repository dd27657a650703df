/*
 * Runs the analytics kit from StartupBuilder, which starts it with a key and options, through
 * Analytics::LogEvent to the JSON lines in the queue file. Results are read back from that file,
 * from LoggedEvents() and from the engine's log. The kit, the log and the device clock are
 * process-wide, so the fixture resets them and gives each test its own folder. A test that wants a
 * queue file sets its path in DefaultKitSettings() before calling Build.
 */
#include "kits/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/services/DateTime.h"
#include "engine/services/DeviceClock.h"
#include "kits/analytics/KitSettings.h"
#include "kits/analytics/StartupBuilder.h"

namespace analyticskit {
namespace {

namespace fs = std::filesystem;

// A key the kit accepts: 20 characters, all capital letters or digits.
constexpr const char* kKey = "HQ4TZNW8RKD2MPLJ7VXA";

class AnalyticsKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::ResetForTests();
    engine::Log::Clear();
    // The process id and test name keep tests that run at the same time out of each other's files.
    // A process id can come round again, so leftovers under the same name are removed first.
    folder_ = fs::temp_directory_path() /
              ("analyticskit-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // A fixed clock makes the time in each event predictable. The one-digit hour, minute and
    // second also show that the text is padded, as in 09:05:07.
    engine::DeviceClock::Set(engine::DateTime::FromParts(2026, 12, 23, 9, 5, 7).value());
  }
  void TearDown() override {
    Analytics::ResetForTests();
    engine::DeviceClock::Reset();
    fs::remove_all(folder_);
  }

  // Each line must be a complete JSON value by itself: parse throws on anything else, which fails
  // the test. A file that cannot be opened gives an empty list.
  std::vector<nlohmann::json> QueueLines(const fs::path& file) const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // The level must match exactly, while the text needs only to contain the part.
  bool Logged(engine::LogLevel level, const std::string& part) const {
    for (const engine::LogLine& line : engine::Log::Lines())
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path folder_;
};

TEST_F(AnalyticsKitTest, BuildStartsWithTheOptionsInTheOrderApplied) {
  EXPECT_FALSE(Analytics::IsStarted());
  EXPECT_TRUE(StartupBuilder()
                  .WithMessaging(true)
                  .WithLogLevel(LogLevel::Debug)
                  .WithCrashReporting(true)
                  .Build(kKey));
  EXPECT_TRUE(Analytics::IsStarted());
  // The list follows the order of the With calls, here messaging before logLevel before
  // crashReporting.
  EXPECT_EQ(Analytics::Options().applied,
            (std::vector<std::string>{"messaging=true", "logLevel=debug", "crashReporting=true"}));
  EXPECT_TRUE(Analytics::Options().crashReporting);
  EXPECT_FALSE(Analytics::Options().logging);

  // A second Build counts as another start and replaces the options: none of the three from the
  // first remains.
  StartupBuilder().WithLogging(true).Build(kKey);
  EXPECT_EQ(Analytics::StartCount(), 2);
  EXPECT_EQ(Analytics::Options().applied, std::vector<std::string>{"logging=true"});
}

TEST_F(AnalyticsKitTest, OnlyAnApplicationKeyStartsIt) {
  // Apart from the empty one, each key breaks one rule: 19 characters, 21 characters, lower-case
  // letters, and a dash in the last place.
  for (const char* key : {"", "HQ4TZNW8RKD2MPLJ7VX", "HQ4TZNW8RKD2MPLJ7VXAB",
                          "hq4tznw8rkd2mplj7vxa", "HQ4TZNW8RKD2MPLJ7VX-"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(StartupBuilder().Build(key));
  }
  EXPECT_FALSE(Analytics::IsStarted());
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "application key"));

  // Logging before a successful start drops the event with a warning that names it, and nothing is
  // saved up for later.
  Analytics::LogEvent(Event::ItemViewed, EventParameters());
  EXPECT_TRUE(Analytics::LoggedEvents().empty());
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "item_viewed dropped"));
}

TEST_F(AnalyticsKitTest, EveryEventIsAppendedAsOneJsonLine) {
  const fs::path queue = folder_ / "analytics.jsonl";
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // kit appends. It must survive as lines[0].
  std::ofstream(queue) << R"({"event":"from_an_earlier_run","parameters":{},"time":"x"})" << '\n';
  DefaultKitSettings().queueFile = queue;
  StartupBuilder().Build(kKey);

  Analytics::LogEvent(Event::ItemViewed, EventParameters()
                                             .PutText(TextParameter::ItemId, "2")
                                             .PutText(TextParameter::ItemName, "Upgrade"));
  // The number and the text both hold five, to show that PutInt writes 5 and PutText writes "5".
  Analytics::LogEvent(Event::AdSkipped, EventParameters()
                                            .PutInt(IntParameter::LevelNumber, 5)
                                            .PutText(TextParameter::LevelName, "5"));

  const std::vector<nlohmann::json> lines = QueueLines(queue);
  // An assertion that stops the test, since the checks below index up to lines[2].
  ASSERT_EQ(lines.size(), 3u);
  // Comparing parsed values leaves spacing and key order out of it.
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event": "item_viewed",
      "parameters": {"item_id": "2", "item_name": "Upgrade"}, "time": "2026-12-23T09:05:07"})"));
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"event": "ad_skipped",
      "parameters": {"level_number": 5, "level_name": "5"}, "time": "2026-12-23T09:05:07"})"));
  // Two, although the file has three lines: the event from the earlier run is not counted among
  // those logged here.
  ASSERT_EQ(Analytics::LoggedEvents().size(), 2u);
  EXPECT_EQ(nlohmann::json(Analytics::LoggedEvents()[1]), lines[2]);
}

// A long session logs many events: once in the queue file they are read back from it,
// not kept in memory as well.
TEST_F(AnalyticsKitTest, EventsWrittenToTheQueueFileAreNotKeptInMemory) {
  const fs::path queue = folder_ / "analytics.jsonl";
  DefaultKitSettings().queueFile = queue;
  StartupBuilder().Build(kKey);
  for (int i = 0; i < 3; ++i) Analytics::LogEvent(Event::AdClick, EventParameters());
  EXPECT_EQ(Analytics::LoggedEvents().size(), 3u);
  fs::remove(queue);  // the provider took them
  // A copy held in memory would still give three here.
  EXPECT_TRUE(Analytics::LoggedEvents().empty());
}

TEST_F(AnalyticsKitTest, EveryPredefinedNameIsDistinct) {
  const std::vector<std::string> events = {
      std::string(EventName(Event::ItemViewed)), std::string(EventName(Event::LevelCompleted)),
      std::string(EventName(Event::AdClick)), std::string(EventName(Event::AdSkipped)),
      std::string(EventName(Event::AdRewarded))};
  // Comparing with the exact names pins their spelling as well as their being distinct, so
  // renaming an event fails here.
  EXPECT_EQ(events, (std::vector<std::string>{"item_viewed", "level_completed", "ad_click",
                                              "ad_skipped", "ad_rewarded"}));
  EventParameters parameters;
  // ItemId is put twice, first "1" and last "7". The later value replaces the earlier one under
  // the same key.
  parameters.PutText(TextParameter::ItemId, "1")
      .PutText(TextParameter::ItemName, "a")
      .PutText(TextParameter::LevelName, "b")
      .PutInt(IntParameter::LevelNumber, 3)
      .PutText(TextParameter::ItemId, "7");
  EXPECT_EQ(parameters.Values().dump(),
            R"({"item_id":"7","item_name":"a","level_name":"b","level_number":3})");
}

TEST_F(AnalyticsKitTest, AQueueThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
  // The parent folder does not exist and the kit does not create it, so the append fails.
  DefaultKitSettings().queueFile = folder_ / "missing-folder" / "analytics.jsonl";
  StartupBuilder().Build(kKey);
  Analytics::LogEvent(Event::AdClick, EventParameters());
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "event lost: cannot append to the queue file"));
  // The lost event is not kept in memory either.
  EXPECT_TRUE(Analytics::LoggedEvents().empty());
}

TEST_F(AnalyticsKitTest, ItsOwnMessagesFollowTheLoggingOptions) {
  StartupBuilder().WithLogging(true).WithLogLevel(LogLevel::Info).Build(kKey);
  Analytics::LogEvent(Event::AdClick, EventParameters());
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "analyticskit: started"));
  // Each queued event is announced only at a more detailed level than Info, while the start
  // message already shows at Info.
  EXPECT_FALSE(Logged(engine::LogLevel::Info, "analyticskit: queued"));

  StartupBuilder().WithLogging(true).WithLogLevel(LogLevel::Verbose).Build(kKey);
  Analytics::LogEvent(Event::AdClick, EventParameters());
  // Even the Verbose message reaches the engine's log at its Info level, so it is the kit's own
  // log level that filters it.
  EXPECT_TRUE(Logged(engine::LogLevel::Info, R"(analyticskit: queued {"event":"ad_click")"));

  engine::Log::Clear();
  // Options do not carry over from the previous Build, so without WithLogging the Verbose level
  // has no effect. The log was cleared first because the earlier starts wrote to it.
  StartupBuilder().WithLogLevel(LogLevel::Verbose).Build(kKey);
  Analytics::LogEvent(Event::AdClick, EventParameters());
  EXPECT_TRUE(engine::Log::Lines().empty()) << "silent with its logging off";
}

TEST(AnalyticsQueueFileTest, TheRequestedFileElseOneBesideTheStore) {
  EXPECT_EQ(QueueFileFor("out/events.jsonl", "/data/prefs.db"), "out/events.jsonl");
  // The store's file name gives way to analytics.jsonl in the same folder: /data/prefs.db leads to
  // /data/analytics.jsonl, and a bare prefs.db to a bare analytics.jsonl.
  EXPECT_EQ(QueueFileFor("", "/data/prefs.db"), "/data/analytics.jsonl");
  EXPECT_EQ(QueueFileFor("", "prefs.db"), "analytics.jsonl");
  EXPECT_EQ(QueueFileFor("", ""), "");
}

}  // namespace
}  // namespace analyticskit
