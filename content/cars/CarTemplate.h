#pragma once
// The object tree of one car, as the car appearance component finds its parts by child
// position:
//   Car
//   ├─ 0 Body: 0 BodyRenderer, 1 Cabin (interior), 2 Glass, 3 Neon (projector), 4 Roof,
//   │          then the lamps, bumpers and the body style's own parts (CarModel.h)
//   └─ 1 Wheels: WheelFL, WheelFR, WheelRL, WheelRR, each
//        0 Tyre (always shown), 1..15 Rim0..Rim14, 16 Hub (always shown)
// The root carries the car controller, the physics body, the shell's two boxes, the engine's
// audio source, the engine sound, the upgrade loader with its per-level tables, the car
// appearance component for catalogue index `index`, and the tag "Player".
#include "content/cars/Cars.h"
#include "engine/SceneObject.h"

namespace content {

void BuildCar(engine::SceneObject& root, const CarSpec& spec, int index);

}  // namespace content
