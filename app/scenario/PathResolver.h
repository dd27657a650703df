#pragma once
// Finds the object a script names by PATH: a name that exactly one object of the scene
// has, or a '/'-separated path of names from a root object. Unlike Scene::Find, a path
// that two same-named siblings share is refused too, so a script never acts on whichever
// comes first.
#include <string_view>

#include "engine/Scene.h"

namespace app::scenario {

// Throws ScriptError when the PATH names no object or several, listing the candidates:
// the paths of every object with the PATH's last name.
engine::SceneObject& ResolvePath(const engine::Scene& scene, std::string_view path);

}  // namespace app::scenario
