/*
 * Chooses the probe address, requests it and turns the request's error text into exactly one of
 * two events.
 */
#include "src/scenes/InternetConnection.h"

#include "engine/Http.h"
#include "src/core/GameInitializerUIEvents.h"
#include "src/core/GameSettings.h"

namespace Korvane::Scenes {

std::string InternetConnection::Site() {
  const std::string& configured = GameSettings::Current().probeUrl;
  return configured.empty() ? DefaultSite : configured;
}

engine::Routine InternetConnection::CheckInternet() {
  const auto request = engine::Http().Get(Site());
  co_await engine::WaitForRequest(request);
  // The wait starts once the request has ended, so success and failure alike are reported at least
  // two seconds later.
  co_await engine::WaitSeconds{2};
  co_await engine::WaitEndOfFrame{};
  // Only whether the request failed matters; the page itself is not read.
  if (!request->Error().empty())
    GameInitializerUIEvents::SendNoConnection();
  else
    GameInitializerUIEvents::SendHasConnection();
}

}  // namespace Korvane::Scenes
