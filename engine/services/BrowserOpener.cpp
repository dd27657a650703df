/*
 * Checks a web address, then records it or hands it to the system browser first and records it
 * after. The mode and the list live in one process-wide state without a lock, shared by all the
 * static methods. A refused address or a failed start leaves the list as it was.
 */
#include "engine/services/BrowserOpener.h"

#include "engine/services/SystemBrowser.h"

namespace engine {
namespace {

struct OpenerState {
  bool recordOnly = false;
  std::vector<std::string> opened;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// Nothing for an acceptable address, else the reason it is refused.
std::string CheckAddress(std::string_view url) {
  std::size_t schemeLength = 0;
  if (StartsWithIgnoringCase(url, "http://")) {
    schemeLength = 7;
  } else if (StartsWithIgnoringCase(url, "https://")) {
    schemeLength = 8;
  } else {
    return "only http:// and https:// addresses can be opened";
  }
  for (const char c : url) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return "the address contains a space or control character";
  }
  const std::string_view rest = url.substr(schemeLength);
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return "the address names no host";
  }
  return {};
}

}  // namespace

BrowserOpener::Result BrowserOpener::Open(std::string_view url) {
  if (std::string reason = CheckAddress(url); !reason.empty()) return {false, std::move(reason)};
  OpenerState& state = State();
  if (state.recordOnly) {
    state.opened.emplace_back(url);
    return {true, {}};
  }

  std::string address(url);
  // An empty string means the browser was started.
  if (std::string failure = StartSystemBrowser(address); !failure.empty())
    return {false, std::move(failure)};
  state.opened.push_back(std::move(address));
  return {true, {}};
}

void BrowserOpener::SetRecordOnly(bool recordOnly) {
  State().recordOnly = recordOnly;
}

// Refers to the live list, so later calls to Open and ClearOpened show through it.
const std::vector<std::string>& BrowserOpener::Opened() {
  return State().opened;
}

void BrowserOpener::ClearOpened() {
  State().opened.clear();
}

}  // namespace engine
