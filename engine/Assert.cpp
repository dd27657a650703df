/*
 * Keeps one process-wide assertion handler, which failures call and callers can swap.
 */
#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

AssertHandler& Handler() {
  // Built on first use, so an assertion raised during static initialisation still finds a handler.
  static AssertHandler handler = [](const std::string& message) {
    std::fprintf(stderr, "assertion failed: %s\n", message.c_str());
    std::abort();
  };
  return handler;
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void AssertFailed(const std::string& message) {
  Handler()(message);
}

}  // namespace engine
