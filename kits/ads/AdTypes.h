#pragma once
// The plain values the ad mediation kit hands to the game.
#include <string>
#include <string_view>

namespace adkit {

enum class AdType { Interstitial, Rewarded };
std::string_view ToString(AdType type);

enum class BannerSize { Standard };  // 320 x 50
enum class BannerPosition { TopCenter, BottomCenter };

enum class BannerError { NoFill, NetworkError, Timeout, InternalError };
// The error's name as the game logs it ("NoFill").
std::string_view ToString(BannerError error);

// What the kit says about the ad it shows.
struct AdInfo {
  std::string network;
  std::string placement;
  std::string Text() const;
};

}  // namespace adkit
