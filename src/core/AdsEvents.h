#pragma once
// Requests for a rewarded advertisement, with the dollars it pays when watched.
#include "src/core/Channel.h"

class AdsEvents {
 public:
  AdsEvents() = delete;

  static inline Korvane::Channel<int> OnShowRewardedButtonClicked{
      "AdsEvents.OnShowRewardedButtonClicked"};

  static void SendShowRewardedButtonClicked(int dollars) {
    OnShowRewardedButtonClicked.Send(dollars);
  }
};
