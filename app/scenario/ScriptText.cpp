/*
 * Formats texts, numbers, vectors and colours for messages and script lines, with all numbers
 * going through one shortest-form template.
 */
#include "app/scenario/ScriptText.h"

#include <charconv>

namespace app::scenario {

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Only quotes and backslashes are escaped: a\b becomes "a\\b".
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::optional<std::string> ScriptWord(std::string_view text) {
  if (text.find('\n') != std::string_view::npos) return std::nullopt;
  // Empty text must be quoted, or the word would vanish from the line.
  const bool bare = !text.empty() && text.find_first_of(" \t#\"\r") == std::string_view::npos;
  return bare ? std::string(text) : Quote(text);
}

namespace {

// Plain decimals for the sizes scripts use, the shortest exponent form beyond them.
template <class T>
std::string Shortest(T value) {
  if (value == 0) return "0";  // -0 too
  const T size = value < 0 ? -value : value;
  // Fixed form keeps 100000 from becoming 1e+05, while 1e15 is left to print as 1e+15. Infinity
  // and NaN fail the range and take the general form.
  const bool plain = (size >= T(1e-6) && size < T(1e15));
  char text[64];
  const auto end =
      plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr
            : std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

std::string NumberText(double value) {
  return Shortest(value);
}

std::string FloatText(float value) {
  // Kept as a float: widened to double, 0.1f would print as 0.10000000149011612.
  return Shortest(value);
}

std::string VectorText(engine::Vec3 value) {
  return FloatText(value.x) + " " + FloatText(value.y) + " " + FloatText(value.z);
}

std::string ColourText(const engine::Color& colour) {
  return FloatText(colour.r) + " " + FloatText(colour.g) + " " + FloatText(colour.b) + " " +
         FloatText(colour.a);
}

}  // namespace app::scenario
