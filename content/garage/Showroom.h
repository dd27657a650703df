#pragma once
// The garage's showroom: the floor the shown car stands on, the camera stations each menu
// frames the car from, and the garage camera that orbits the car and travels between them.
#include "engine/Scene.h"

namespace content {

void BuildShowroom(engine::Scene& scene);

}  // namespace content
