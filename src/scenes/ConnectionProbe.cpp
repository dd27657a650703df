/*
 * Keeps one connectivity routine going at a time: Retry raises a flag before starting it, and
 * either outcome channel lowers the flag again.
 */
#include "src/scenes/ConnectionProbe.h"

#include "src/core/GameInitializerUIEvents.h"
#include "src/scenes/InternetConnection.h"

namespace Korvane::Scenes {

void ConnectionProbe::BeforeFirstFrame() {
  GameInitializerUIEvents::OnNoConnection.Subscribe(this, &ConnectionProbe::ProbeEnded);
  GameInitializerUIEvents::OnHasConnection.Subscribe(this, &ConnectionProbe::ProbeEnded);
  // Comes after both subscriptions so that the outcome of this first probe can clear the flag.
  Retry();
}

void ConnectionProbe::OnDestroyed() {
  GameInitializerUIEvents::OnNoConnection.Unsubscribe(this, &ConnectionProbe::ProbeEnded);
  GameInitializerUIEvents::OnHasConnection.Unsubscribe(this, &ConnectionProbe::ProbeEnded);
}

void ConnectionProbe::Retry() {
  if (_probing) return;
  _probing = true;
  StartRoutine(InternetConnection::CheckInternet());
}

void ConnectionProbe::ProbeEnded() {
  _probing = false;
}

}  // namespace Korvane::Scenes
