#include "engine/services/SystemBrowser.h"

#include <emscripten.h>

namespace engine {

// A new tab, cut off from the game's page; a browser that blocks it says so in its console.
std::string StartSystemBrowser(const std::string& address) {
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
  return {};
}

}  // namespace engine
