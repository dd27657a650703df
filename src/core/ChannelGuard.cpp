#include "src/core/ChannelGuard.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Assert.h"
#include "engine/Lifecycle.h"
#include "src/core/Channel.h"

namespace Korvane {
namespace {

void CheckChannels(const std::vector<engine::DestroyedComponent>& gone) {
  std::unordered_map<const void*, const engine::DestroyedComponent*> byAddress;
  for (const auto& component : gone) byAddress[component.address] = &component;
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
