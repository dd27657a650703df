#include "src/core/ChannelGuard.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Assert.h"
#include "engine/Lifecycle.h"
#include "src/core/Channel.h"

namespace Korvane {
namespace {

void CheckChannels(const std::vector<engine::DestroyedComponent>& gone) {
  // A scene torn down lets thousands of components go, and the channels hold a few
  // handlers: only those of the gone that own one are looked at further.
  std::vector<const void*> owners;
  for (ChannelBase* channel : ChannelBase::All()) {
    const std::vector<const void*> held = channel->Owners();
    owners.insert(owners.end(), held.begin(), held.end());
  }
  std::sort(owners.begin(), owners.end());
  std::unordered_map<const void*, const engine::DestroyedComponent*> byAddress;
  for (const auto& component : gone)
    if (std::binary_search(owners.begin(), owners.end(), component.address))
      byAddress[component.address] = &component;
  if (byAddress.empty()) return;
  std::string report;
  for (ChannelBase* channel : ChannelBase::All()) {
    std::vector<const void*> stale;
    for (const void* owner : channel->Owners())
      if (byAddress.contains(owner) && std::find(stale.begin(), stale.end(), owner) == stale.end())
        stale.push_back(owner);
    for (const void* owner : stale) {
      const engine::DestroyedComponent& component = *byAddress.at(owner);
      channel->RemoveOwner(owner);
      report += (report.empty() ? "" : "; ") +
                ("channel " + channel->Name() + " still holds a handler of destroyed " +
                 component.Type() + " on '" + component.Path() + "'");
    }
  }
  // One report after every stale handler is gone: an assertion handler may throw.
  ENGINE_ASSERT(report.empty(), report);
}

}  // namespace

void InstallChannelGuard() {
  static const int observer = engine::Lifecycle::AddDestroyedObserver(CheckChannels);
  (void)observer;
}

}  // namespace Korvane
