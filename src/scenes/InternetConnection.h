#pragma once
// The connectivity probe: one GET to the probe address, then the outcome on
// GameInitializerUIEvents after a two-second wait.
#include <string>

#include "engine/Routine.h"

namespace Korvane::Scenes {

class InternetConnection {
 public:
  // A plain-HTTP root page of a public site that answers whenever the device is online.
  static constexpr const char* DefaultSite = "http://example.com/";

  // The probe address: GameSettings' probe URL (the --probe-url option), else DefaultSite.
  static std::string Site();

  static engine::Routine CheckInternet();
};

}  // namespace Korvane::Scenes
