/*
 * Walks down a car's object tree by child index and fetches a component from the object it lands
 * on. The named lookups hand fixed paths to PartComponent, which leaves the bounds checks to
 * CarPart.
 */
#include "src/menu/tuning/CarParts.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"

namespace Korvane::Menu {

engine::SceneObject* CarPart(const engine::SceneObject* car,
                             std::initializer_list<std::size_t> path) {
  const engine::SceneObject* part = car;
  for (const std::size_t index : path) {
    // Tested before every step, so a null car or child ends the walk: {0, 3} on a body group with
    // three children stops at 3 >= 3. An empty path gives back the car itself.
    if (!part || index >= part->Children().size()) return nullptr;
    part = part->Children()[index].get();
  }
  return const_cast<engine::SceneObject*>(part);
}

namespace {

template <class T>
T* PartComponent(const engine::SceneObject* car, std::initializer_list<std::size_t> path) {
  const engine::SceneObject* part = CarPart(car, path);
  return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

engine::MeshRenderer* BodyRendererOf(const engine::SceneObject* car) {
  return PartComponent<engine::MeshRenderer>(car, {0, 0});
}

engine::MeshRenderer* GlassRendererOf(const engine::SceneObject* car) {
  return PartComponent<engine::MeshRenderer>(car, {0, 2});
}

engine::Projector* NeonProjectorOf(const engine::SceneObject* car) {
  return PartComponent<engine::Projector>(car, {0, 3});
}

}  // namespace Korvane::Menu
