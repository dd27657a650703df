#pragma once
// Assertions for programmers' mistakes. The handler can be swapped: the default prints
// and aborts, the scenario runner and tests turn a failure into a failed run instead.
#include <functional>
#include <string>

namespace engine {

using AssertHandler = std::function<void(const std::string& message)>;

// Returns the previous handler.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(const std::string& message);

}  // namespace engine

#define ENGINE_ASSERT(condition, message)                                                    \
  do {                                                                                       \
    if (!(condition))                                                                        \
      ::engine::AssertFailed(std::string(__FILE__) + ":" + std::to_string(__LINE__) + ": " + \
                             (message));                                                     \
  } while (false)
