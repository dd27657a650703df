#pragma once
// Hands a checked web address to the platform's browser: `xdg-open` on the desktop, a new
// tab in the browser (web/SystemBrowser.cpp).
#include <string>

namespace engine {

// Returns why the browser could not be started; empty once it was.
std::string StartSystemBrowser(const std::string& address);

}  // namespace engine
