#pragma once
// Splits scenario scripts into words. Spaces and tabs separate words; a '#' outside quotes
// starts a comment that runs to the end of the line; a word in double quotes may hold
// spaces and '#', and may be empty; inside quotes `\"` stands for " and `\\` for \.
// A backslash outside quotes is an ordinary character.
#include <string>
#include <string_view>
#include <vector>

namespace app::scenario {

struct ScriptLine {
  int number;  // 1-based, as an editor counts
  std::vector<std::string> words;
};

// Throws ScriptError for an unfinished quote, an unknown escape, a quote that starts
// inside a word, or a word that goes on straight after its closing quote.
std::vector<std::string> SplitWords(std::string_view line);

// The lines that hold a command; blank and comment-only lines are left out. Line ends
// may be "\n" or "\r\n". A ScriptError carries the number of the faulty line.
std::vector<ScriptLine> ReadScript(std::string_view text);

}  // namespace app::scenario
