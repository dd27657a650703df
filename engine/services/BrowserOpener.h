#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens a web address in the system browser. Only http and https addresses pass, and the
// browser is started without a shell, so an address can never become a command. In
// record-only mode (headless runs) addresses are only recorded. Used on the main thread.
class BrowserOpener {
 public:
  struct Result {
    bool opened = false;
    std::string reason;  // why not, when not opened
  };

  // Checks the address; then in record-only mode records it, otherwise starts
  // `xdg-open URL` without waiting for it and records it once started.
  static Result Open(std::string_view url);

  static void SetRecordOnly(bool recordOnly);
  // Every address opened (or recorded) so far, oldest first.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
};

}  // namespace engine
