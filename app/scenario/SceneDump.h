#pragma once
// The loaded scene as JSON, for `dump`: {"scene", "objects": [...]}, each object
// {"name", "path", "tag", "active", "activeInHierarchy", "transform", "components",
// "children"} nested as in the scene; each component {"type", "enabled", ...} plus what
// its Describe writes.
#include <nlohmann/json.hpp>

#include "engine/Scene.h"

namespace app::scenario {

nlohmann::json DumpScene(const engine::Scene& scene);

}  // namespace app::scenario
