/*
 * Carries button presses and level results over two static channels, so senders need not know who
 * reports them; a send without subscribers does nothing.
 */
#pragma once
// Buttons and level results to report to analytics.
#include "src/core/AnalyticsButtons.h"
#include "src/core/Channel.h"

namespace Korvane::Analytics {

class AnalyticsEvents {
 public:
  AnalyticsEvents() = delete;

  static inline Channel<SingleEventButtons> OnSingleEventButtonClicked{
      "AnalyticsEvents.OnSingleEventButtonClicked"};
  static inline Channel<int, MultipleEventButtons> OnMultipleEventButtonClicked{
      "AnalyticsEvents.OnMultipleEventButtonClicked"};

  static void SendSingleEventButtonClicked(SingleEventButtons button) {
    OnSingleEventButtonClicked.Send(button);
  }
  // The level comes first in the payload, and a handler must take exactly int and
  // MultipleEventButtons.
  static void SendMultipleEventButtonClicked(int level, MultipleEventButtons button) {
    OnMultipleEventButtonClicked.Send(level, button);
  }
};

}  // namespace Korvane::Analytics
