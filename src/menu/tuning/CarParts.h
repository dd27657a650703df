#pragma once
// The parts of a car model found by child position: child 0 is the body group (its child
// 0 the body renderer, child 2 the glass, child 3 the neon projector), child 1 the wheel
// group with one wheel parent per wheel. A missing part is nullptr.
#include <cstddef>
#include <initializer_list>

#include "engine/SceneObject.h"

namespace engine {
class MeshRenderer;
class Projector;
}  // namespace engine

namespace Korvane::Menu {

engine::SceneObject* CarPart(const engine::SceneObject* car,
                             std::initializer_list<std::size_t> path);
engine::MeshRenderer* BodyRendererOf(const engine::SceneObject* car);
engine::MeshRenderer* GlassRendererOf(const engine::SceneObject* car);
engine::Projector* NeonProjectorOf(const engine::SceneObject* car);

}  // namespace Korvane::Menu
