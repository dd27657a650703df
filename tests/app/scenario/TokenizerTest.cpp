/*
 * Checks how script text becomes words. SplitWords handles one line with its quotes, escapes and
 * comments; ReadScript applies the same rules to a whole script and attaches line numbers.
 * Malformed quotes are ScriptErrors, and from ReadScript the error also carries the line it was
 * found on.
 */
#include "app/scenario/Tokenizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenario/ScriptError.h"

namespace app::scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

TEST(TokenizerTest, SplitsWordsQuotesEscapesAndComments) {
  // An empty pair of quotes is still a word, while an empty line has none. A backslash is an
  // escape only inside quotes, so C:\games comes through unchanged.
  const SplitCase cases[] = {
      {"click Press", {"click", "Press"}},
      {"  wait\t2  ", {"wait", "2"}},
      {"", {}},
      {"# only a comment", {}},
      {"frames 3 # three frames", {"frames", "3"}},
      {"frames 3# no space before the comment", {"frames", "3"}},
      {R"(expect text Label "two words")", {"expect", "text", "Label", "two words"}},
      {R"(print "")", {"print", ""}},
      {R"(print "# not a comment")", {"print", "# not a comment"}},
      {R"(print "say \"hi\"")", {"print", "say \"hi\""}},
      {R"(print "back\\slash")", {"print", "back\\slash"}},
      {R"(print "ends in \\")", {"print", "ends in \\"}},
      {R"(print "a"# comment)", {"print", "a"}},
      {R"(pref set text Path C:\games)", {"pref", "set", "text", "Path", "C:\\games"}},
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(SplitWords(line), words) << line;
}

// The message is a fragment to look for in the error, not its whole text.
struct FaultCase {
  const char* line;
  const char* message;
};

TEST(TokenizerTest, RefusesMalformedQuotes) {
  // In the second case the final quote is escaped, so it belongs to the word and the quote stays
  // open.
  const FaultCase cases[] = {
      {R"(print "not closed)", "not closed"},      {R"(print "ends in an escape\")", "not closed"},
      {R"(print "tab \t")", "unknown escape \\t"}, {R"(print ab"cd")", "quote inside a word"},
      {R"(print "ab"cd)", "followed by a space"},
  };
  for (const auto& [line, message] : cases) {
    try {
      SplitWords(line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScriptError& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << line;
    }
  }
}

TEST(TokenizerTest, ReadScriptKeepsLineNumbersAndSkipsEmptyLines) {
  // Header, blank and comment lines give no entry but still count, so the three commands are
  // numbered 3, 5 and 6. The text mixes both kinds of line ending, and its last line has none.
  const auto lines = ReadScript(
      "# header\r\n\r\nscene load TestButtons\r\n  # indented comment\n"
      "click Press\nwait 1");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_THAT(lines[0].words, ElementsAre("scene", "load", "TestButtons"));
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_THAT(lines[1].words, ElementsAre("click", "Press"));
  EXPECT_EQ(lines[2].number, 6);
  EXPECT_THAT(lines[2].words, ElementsAre("wait", "1"));
}

TEST(TokenizerTest, ReadScriptNamesTheLineOfAFault) {
  try {
    ReadScript("frames 1\n\nprint \"open\nframes 2\n");
    FAIL() << "an unclosed quote was accepted";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.line, 3);
  }
}

}  // namespace
}  // namespace app::scenario
