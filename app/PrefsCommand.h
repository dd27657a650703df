#pragma once

#include <ostream>
#include <string>

namespace app {

// The `prefs` tool: lists every saved preference with its type and value, sorted by key,
// as aligned text or as a JSON array of {key, type, value}. Never changes the file.
// Returns 0, or 1 after printing to `err` why the file cannot be read.
int RunPrefsCommand(const std::string& storePath, bool json, std::ostream& out, std::ostream& err);

}  // namespace app
