#pragma once
// The analytics SDK once started: it takes predefined events with their parameters and
// appends each, as one JSON line {"event", "parameters", "time"}, to the provider's queue
// file (KitSettings). Events logged before a start are dropped with a warning. Main thread.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "kits/analytics/AnalyticsNames.h"
#include "kits/analytics/EventParameters.h"
#include "kits/analytics/StartOptions.h"

namespace analyticskit {

class Analytics {
 public:
  static bool IsStarted();
  static int StartCount();
  // The options of the latest start.
  static const StartOptions& Options();
  // The queue file read at the latest start; empty when events stay in memory.
  static const std::filesystem::path& QueueFile();

  // `time` is the device's local time, "YYYY-MM-DDTHH:MM:SS".
  static void LogEvent(Event event, const EventParameters& parameters);

  // Every event queued since the process began (or the last reset), each as the JSON
  // object of its queue line, oldest first. An event the queue file could not take is
  // lost, with a warning, and is not among them. Events written to the queue file are
  // not kept in memory: they are read back from the part of the file this process wrote.
  static std::vector<nlohmann::ordered_json> LoggedEvents();

  // Not started, no events, the default settings.
  static void ResetForTests();

 private:
  friend class StartupBuilder;
  static void Start(const StartOptions& options);
};

}  // namespace analyticskit
