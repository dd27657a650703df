#pragma once
// Starts the analytics SDK and reports the game's two analytics channels as the SDK's
// predefined events: main garage buttons as item-viewed events, level results and the
// reward pop-up's choices as level and ad events with the one-based level number.
#include <map>

#include "engine/Component.h"
#include "kits/analytics/AnalyticsNames.h"
#include "src/analytics/AnalyticsSettings.h"
#include "src/core/AnalyticsButtons.h"

namespace Korvane::Analytics {

class AnalyticsInitializator : public engine::Component {
 public:
  static constexpr const char* AnalyticsKey = kAnalyticsKey;

  AnalyticsInitializator();

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void SubscribeToEvents();
  void UnsubscribeFromEvents();
  void Initialize();

  void LogSingleEventButton(SingleEventButtons button);
  void LogMultipleEventsButton(int levelId, MultipleEventButtons button);

 private:
  std::map<MultipleEventButtons, analyticskit::Event> _analyticsMultipleEventButtons;
};

}  // namespace Korvane::Analytics
