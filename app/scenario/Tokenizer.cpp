/*
 * Turns script text into numbered lists of words. ReadScript cuts the text into lines and hands
 * each to SplitWords, which walks it with one position that ReadQuoted moves past a quoted word.
 * Errors thrown below carry no line number; ReadScript catches them and throws them again with it.
 */
#include "app/scenario/Tokenizer.h"

#include "app/scenario/ScriptError.h"

namespace app::scenario {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// Reads the quoted word that starts at `at` (on the opening quote) and leaves `at` just
// after the closing quote.
std::string ReadQuoted(std::string_view line, std::size_t& at) {
  std::string word;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      // A '#' may follow directly, so "a"#note is the word a and a comment.
      if (at < line.size() && !IsSpace(line[at]) && line[at] != '#')
        throw ScriptError("a quoted word must be followed by a space");
      return word;
    }
    if (c == '\\') {
      // A backslash at the very end of the line leaves the loop and is reported as an unclosed
      // quote.
      if (++at == line.size()) break;
      if (line[at] != '"' && line[at] != '\\')
        throw ScriptError(std::string("unknown escape \\") + line[at] +
                          " in a quoted word (only \\\" and \\\\ are escapes)");
    }
    word += line[at];
  }
  throw ScriptError("a quoted word is not closed");
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsSpace(line[at])) {
      ++at;
    } else if (line[at] == '#') {
      break;
    } else if (line[at] == '"') {
      // Pushed even when empty, so "" still counts as an argument.
      words.push_back(ReadQuoted(line, at));
    } else {
      const std::size_t start = at;
      while (at < line.size() && !IsSpace(line[at]) && line[at] != '#') {
        if (line[at] == '"') throw ScriptError("a quote inside a word; quote the whole word");
        ++at;
      }
      words.emplace_back(line.substr(start, at - start));
    }
  }
  return words;
}

std::vector<ScriptLine> ReadScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  while (!text.empty()) {
    // Counted before blank lines are dropped, so numbers match the script as written.
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a further newline the rest becomes empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      auto words = SplitWords(line);
      if (!words.empty()) lines.push_back({number, std::move(words)});
    } catch (const ScriptError& error) {
      throw ScriptError(error.what(), number);
    }
  }
  return lines;
}

}  // namespace app::scenario
