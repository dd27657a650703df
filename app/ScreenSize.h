#pragma once
// The `--size WxH` option: a screen of whole pixels.
#include <optional>
#include <string_view>

namespace app {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

// A picture this wide and high already takes 256 MiB; larger ones are refused.
inline constexpr int kLargestScreenSide = 8192;

// "1280x720"; nothing unless both sides are whole numbers in 1..kLargestScreenSide.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

}  // namespace app
