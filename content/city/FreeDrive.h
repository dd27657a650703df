#pragma once
// The free drive: a small city of streets between blocks of buildings, props that react
// when hit along the kerbs, and a finish line, closed in by an outer wall. Every object
// is named FreeDrive... so no name repeats in the city scene. A marker high over the
// finish line and an arrow over the car show the way to it.
#include "engine/SceneObject.h"

namespace content {

// `finishWindow` is the panel the finish line shows.
engine::SceneObject& BuildFreeDrive(engine::SceneObject& root, engine::SceneObject& finishWindow);

// Where the car starts in the free drive, and in any mode without a level.
inline constexpr engine::Vec3 kFreeDriveSpawn{0, 0, -52};

}  // namespace content
