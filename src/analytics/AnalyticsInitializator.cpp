/*
 * Listens on the two analytics channels and turns what arrives into SDK events. The component
 * subscribes at start-up and unsubscribes when destroyed; in between, each send on a channel runs
 * the matching log method directly, on the sender's call stack. Garage buttons share one event and
 * differ in their parameters, while level results pick their event from a map filled in the
 * constructor.
 */
#include "src/analytics/AnalyticsInitializator.h"

#include <string>

#include "engine/Log.h"
#include "kits/analytics/Analytics.h"
#include "kits/analytics/EventParameters.h"
#include "kits/analytics/KitSettings.h"
#include "kits/analytics/StartupBuilder.h"
#include "src/analytics/AnalyticsButtonNames.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/GameSettings.h"

namespace Korvane::Analytics {

using analyticskit::Event;
using analyticskit::EventParameters;
using analyticskit::IntParameter;
using analyticskit::TextParameter;

// A value added to MultipleEventButtons needs an entry here as well, or LogMultipleEventsButton
// only logs a warning for it.
AnalyticsInitializator::AnalyticsInitializator()
    : _analyticsMultipleEventButtons{
          {MultipleEventButtons::LevelCompleted, Event::LevelCompleted},
          {MultipleEventButtons::DoubleMoney, Event::AdClick},
          {MultipleEventButtons::NoThanks, Event::AdSkipped},
          {MultipleEventButtons::ContinueRace, Event::AdRewarded},
      } {}

// Subscribed before the SDK starts, so nothing raised while it starts is missed.
void AnalyticsInitializator::BeforeFirstFrame() {
  SubscribeToEvents();
  Initialize();
}

void AnalyticsInitializator::OnDestroyed() {
  UnsubscribeFromEvents();
}

void AnalyticsInitializator::SubscribeToEvents() {
  AnalyticsEvents::OnSingleEventButtonClicked.Subscribe(
      this, &AnalyticsInitializator::LogSingleEventButton);
  AnalyticsEvents::OnMultipleEventButtonClicked.Subscribe(
      this, &AnalyticsInitializator::LogMultipleEventsButton);
}

// Each owner and operation must match those in SubscribeToEvents, since the channel removes an
// entry only when both are equal. The channels are static, so an entry left behind would point at
// a destroyed component.
void AnalyticsInitializator::UnsubscribeFromEvents() {
  AnalyticsEvents::OnSingleEventButtonClicked.Unsubscribe(
      this, &AnalyticsInitializator::LogSingleEventButton);
  AnalyticsEvents::OnMultipleEventButtonClicked.Unsubscribe(
      this, &AnalyticsInitializator::LogMultipleEventsButton);
}

void AnalyticsInitializator::Initialize() {
  // The provider's queue goes where the program was told to keep it.
  analyticskit::DefaultKitSettings().queueFile = GameSettings::Current().analyticsFile;
  analyticskit::StartupBuilder()
      .WithCrashReporting(true)
      .WithLogging(true)
      .WithLogLevel(analyticskit::LogLevel::Verbose)
      .WithMessaging(true)
      .Build(AnalyticsKey);
}

void AnalyticsInitializator::LogSingleEventButton(SingleEventButtons button) {
  // For Drive the parameters are item id "0" and item name "Drive". The id follows the
  // enumeration's number, so renumbering the buttons changes what is reported.
  const std::string name = NameOf(button);
  const std::string number = std::to_string(static_cast<int>(button));
  EventParameters parameters;
  parameters.PutText(TextParameter::ItemId, number).PutText(TextParameter::ItemName, name);
  engine::Log::Info("SingleEvent / " + name + " / " + number);
  analyticskit::Analytics::LogEvent(Event::ItemViewed, parameters);
}

void AnalyticsInitializator::LogMultipleEventsButton(int levelId, MultipleEventButtons button) {
  // Looked up with find because operator[] would insert a default event for an unknown button and
  // then report it.
  const auto mapped = _analyticsMultipleEventButtons.find(button);
  if (mapped == _analyticsMultipleEventButtons.end()) {
    engine::Log::Warning("AnalyticsInitializator: no analytics event for result " +
                         std::to_string(static_cast<int>(button)) + "; nothing sent");
    return;
  }
  const Event event = mapped->second;
  EventParameters parameters;
  // The level goes out both as a number and as text: level 3 with DoubleMoney becomes
  // Event::AdClick with number 3 and name "3".
  parameters.PutInt(IntParameter::LevelNumber, levelId)
      .PutText(TextParameter::LevelName, std::to_string(levelId));
  engine::Log::Info("MultipleEvent / " + std::string(analyticskit::EventName(event)) + " / " +
                    std::to_string(levelId));
  analyticskit::Analytics::LogEvent(event, parameters);
}

}  // namespace Korvane::Analytics
