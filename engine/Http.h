#pragma once
// The process's one HTTP client: routines issue requests on it, the frame loop delivers
// their completion on the main thread.
#include "engine/services/HttpClient.h"

namespace engine {

HttpClient& Http();

}  // namespace engine
