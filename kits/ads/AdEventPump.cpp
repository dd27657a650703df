/*
 * Passes frames on to the manager's event queue without ever creating a manager.
 */
#include "kits/ads/AdEventPump.h"

#include "kits/ads/MediationManager.h"

namespace adkit {

void AdEventPump::OnFrame() {
  if (MediationManager* manager = MediationManager::Existing()) manager->DeliverEvents();
}

}  // namespace adkit
