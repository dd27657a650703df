/*
 * Turns the kit's enum values and ad details into text.
 */
#include "kits/ads/AdTypes.h"

namespace adkit {

std::string_view ToString(AdType type) {
  return type == AdType::Interstitial ? "interstitial" : "rewarded";
}

std::string_view ToString(BannerError error) {
  switch (error) {
    case BannerError::NoFill:
      return "NoFill";
    case BannerError::NetworkError:
      return "NetworkError";
    case BannerError::Timeout:
      return "Timeout";
    case BannerError::InternalError:
      return "InternalError";
  }
  // Reached only by a value outside the enumerators; having no default case lets compilers warn
  // about an unhandled new one.
  return "Unknown";
}

std::string AdInfo::Text() const {
  return placement + " from " + network;
}

}  // namespace adkit
