/*
 * Checks how the words after a command's name are read as numbers, text and counts, and how a bad
 * one is refused. Args builds the words of one script line, the tests read them by position, and
 * FaultOf turns a ScriptError into its message so that its wording can be compared.
 */
#include "app/scenario/Arguments.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenario/ScriptError.h"

namespace app::scenario {
namespace {

using ::testing::HasSubstr;

// The 1 marks "cmd" as the command's name, so position 0 is the word after it.
Arguments Args(std::vector<std::string> words) {
  return Arguments(std::move(words), 1, "cmd ARG...");
}

// Returns "accepted" when nothing is thrown; no expected message contains that word, so a missing
// refusal fails the check.
std::string FaultOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ScriptError& error) {
    return error.what();
  }
  return "accepted";
}

TEST(ArgumentsTest, ReadsNumbersStrictly) {
  const Arguments args = Args({"cmd", "2", "-0.5", "+1e3", "0.1", "2147483647", "12"});
  EXPECT_EQ(args.Size(), 6u);
  EXPECT_DOUBLE_EQ(args.Number(0), 2);
  EXPECT_DOUBLE_EQ(args.Number(1), -0.5);
  EXPECT_DOUBLE_EQ(args.Number(2), 1000);
  EXPECT_EQ(args.Float(3), 0.1f);  // read as a float, not rounded from a double
  EXPECT_EQ(args.Int(4), 2147483647);
  EXPECT_EQ(args.Count(5), 12);
}

TEST(ArgumentsTest, RefusesWhatDoesNotFitWithTheUsage) {
  // 2147483648 is one above the largest 32-bit integer, which the test above accepts.
  const Arguments args = Args({"cmd", "2s", "nan", "inf", "2147483648", "-1", "1.5", ""});
  EXPECT_THAT(FaultOf([&] { args.Number(0); }), HasSubstr("\"2s\" is not a number (usage: cmd"));
  EXPECT_THAT(FaultOf([&] { args.Number(1); }), HasSubstr("is not a number"));
  EXPECT_THAT(FaultOf([&] { args.Number(2); }), HasSubstr("is not a number"));
  EXPECT_THAT(FaultOf([&] { args.Int(3); }), HasSubstr("not a 32-bit integer"));
  EXPECT_THAT(FaultOf([&] { args.Count(4); }), HasSubstr("0 or more"));
  EXPECT_THAT(FaultOf([&] { args.Count(5); }), HasSubstr("0 or more"));
  EXPECT_THAT(FaultOf([&] { args.Number(6); }), HasSubstr("is not a number"));
  // Seven arguments fill positions 0 to 6, so 7 is the first one missing; the empty word at 6 is
  // present but is no number.
  EXPECT_THAT(FaultOf([&] { args.Text(7); }), HasSubstr("missing argument"));
  EXPECT_THAT(FaultOf([&] { args.Expect(1, 3); }), HasSubstr("too many arguments"));
  EXPECT_THAT(FaultOf([&] { Args({"cmd"}).Expect(1); }), HasSubstr("too few arguments"));
}

}  // namespace
}  // namespace app::scenario
