/*
 * Words of a script line are turned into checked values here, and every misfit ends in one
 * throwing function that adds the command's usage. The numeric readers fetch their word through
 * the bounds-checked text reader, then require the whole word to parse.
 */
#include "app/scenario/Arguments.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"

namespace app::scenario {
namespace {

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // `from_chars` takes a leading minus but no plus, so the plus is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  // Parsing stops at the first character that does not fit, so `12abc` yields 12 with `end` short
  // of the word's end, and is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

template <class T>
bool ParseReal(std::string_view text, T& value) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // `from_chars` also reads `inf` and `nan`, which the finiteness test turns away.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() &&
         std::isfinite(value);
}

}  // namespace

// `words` must hold at least `commandWords` entries: the unsigned subtraction in Size() would
// otherwise wrap to a huge count and defeat the bounds check in Text().
Arguments::Arguments(std::vector<std::string> words, std::size_t commandWords, std::string usage)
    : words_(std::move(words)), commandWords_(commandWords), usage_(std::move(usage)) {}

void Arguments::Expect(std::size_t min, std::size_t max) const {
  if (Size() >= min && Size() <= max) return;
  Fail(Size() < min ? "too few arguments" : "too many arguments");
}

const std::string& Arguments::Text(std::size_t index) const {
  if (index >= Size()) Fail("missing argument");
  return words_[commandWords_ + index];
}

double Arguments::Number(std::size_t index) const {
  double value = 0;
  if (!ParseReal(Text(index), value)) Fail(Quote(Text(index)) + " is not a number");
  return value;
}

float Arguments::Float(std::size_t index) const {
  float value = 0;
  if (!ParseReal(Text(index), value)) Fail(Quote(Text(index)) + " is not a 32-bit float");
  return value;
}

std::int32_t Arguments::Int(std::size_t index) const {
  std::int32_t value = 0;
  if (!ParseWhole(Text(index), value)) Fail(Quote(Text(index)) + " is not a 32-bit integer");
  return value;
}

long Arguments::Count(std::size_t index) const {
  long value = 0;
  if (!ParseWhole(Text(index), value) || value < 0)
    Fail(Quote(Text(index)) + " is not a whole number of 0 or more");
  return value;
}

void Arguments::Fail(const std::string& message) const {
  throw ScriptError(message + " (usage: " + usage_ + ")");
}

}  // namespace app::scenario
