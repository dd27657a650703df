#pragma once
// The garage's showroom: the floor the shown car stands on and a fixed camera on it,
// until the orbiting garage camera takes the view over.
#include "engine/Scene.h"

namespace content {

void BuildShowroom(engine::Scene& scene);

}  // namespace content
