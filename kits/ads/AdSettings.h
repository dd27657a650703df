#pragma once
// The kit's default settings: what the manager built from them offers. The program fills
// them from its options before the first scene; scenarios change the manager directly.
#include <string>

namespace adkit {

struct AdSettings {
  bool interstitialReady = true;
  bool rewardedReady = true;
  // How long an ad stays on screen before it can be watched to the end.
  float watchSeconds = 5;
  // When set, every banner load fails with NoFill.
  bool bannerFails = false;
  std::string network = "house-network";
};

// The process's default settings, read when the manager is built.
AdSettings& DefaultAdSettings();

}  // namespace adkit
