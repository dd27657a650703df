#pragma once
// The parts of a car of one body style, shared by the catalogue's drivable cars and the
// parked cars of the levels, all on the car's own axes (BodyStyles.h).
#include <string>

#include "content/cars/BodyStyles.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"

namespace content {

// Children of `body`, in the order the car appearance component finds them: 0
// BodyRenderer (both its materials paint), 1 Cabin (the interior), 2 Glass, 3 Neon (a
// projector; only when `neon`), then Roof, the lamps, bumpers and grille, and the
// style's roof rails or rear wing.
// Each part's name follows `prefix`, which keeps names apart where several cars share a
// scene by name (the levels' parked cars); a drivable car's parts go without.
void AddBodyParts(engine::SceneObject& body, BodyStyle style, engine::Color paint, bool neon,
                  const std::string& prefix = "");

// WheelFL, WheelFR, WheelRL, WheelRR under `wheels`, where the style's axles are, each
// with 0 Tyre, then `rims` rims Rim0, Rim1, ... (only Rim0 shown), and last Hub.
void AddWheels(engine::SceneObject& wheels, BodyStyle style, int rims,
               const std::string& prefix = "");

// The car's solid shell on `object`: a box round the lower body (the first, whose
// footprint is the car's) and one round the greenhouse. `scale` and `offset` place the
// car's axes in the object's.
void AddShell(engine::SceneObject& object, BodyStyle style, float scale = 1,
              engine::Vec3 offset = {0, 0, 0});

}  // namespace content
