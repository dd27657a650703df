// The log's memory: a bounded tail of the latest lines, while every line still reaches the
// sinks and every error is counted.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;

TEST(Log, KeepsTheLatestLinesWhileSinksSeeAndErrorsCountThemAll) {
  Log::Clear();
  std::size_t seen = 0;
  const int sink = Log::AddSink([&seen](const engine::LogLine&) { ++seen; });
  const std::size_t written = Log::kKeptLines + 100;
  for (std::size_t i = 0; i < written; ++i) {
    if (i % 2 == 0) {
      Log::Error("line " + std::to_string(i));
    } else {
      Log::Info("line " + std::to_string(i));
    }
  }
  Log::RemoveSink(sink);
  EXPECT_EQ(seen, written);
  ASSERT_EQ(Log::Lines().size(), Log::kKeptLines);
  EXPECT_EQ(Log::Lines().front().text, "line 100");
  EXPECT_EQ(Log::Lines().back().text, "line " + std::to_string(written - 1));
  EXPECT_EQ(Log::ErrorCount(), static_cast<int>(written / 2));
  Log::Clear();
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
