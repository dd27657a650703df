/*
 * Reads a screen size by splitting the text at its first 'x' and parsing each half as a bounded
 * whole number.
 */
#include "app/ScreenSize.h"

#include <charconv>

namespace app {
namespace {

// The whole text must be digits: "1280x720x2" leaves "720x2" as the height, where parsing stops
// early, so it is refused.
std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kLargestScreenSide) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

}  // namespace app
