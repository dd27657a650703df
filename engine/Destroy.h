#pragma once
// Destroying is deferred to the end of the frame, so no loop walks a changing list.
namespace engine {

class Component;
class SceneObject;

void Destroy(SceneObject& object);
void Destroy(Component& component);

}  // namespace engine
