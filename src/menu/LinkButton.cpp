#include "src/menu/LinkButton.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/services/BrowserOpener.h"

namespace Korvane::Menu {

// The player is told nothing when the address cannot be opened; the log says why.
void LinkButton::Open() {
  const engine::BrowserOpener::Result result = engine::BrowserOpener::Open(_link);
  if (!result.opened)
    engine::Log::Warning("LinkButton could not open '" + _link + "': " + result.reason);
}

void LinkButton::Describe(nlohmann::json& out) const {
  out["link"] = _link;
}

}  // namespace Korvane::Menu
