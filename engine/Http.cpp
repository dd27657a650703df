/*
 * Creates the shared client on the first call; later calls return the same one.
 */
#include "engine/Http.h"

namespace engine {

HttpClient& Http() {
  static HttpClient client;
  return client;
}

}  // namespace engine
