#pragma once
// A fixed number of copies of a template, made before the first frame and kept inactive
// until a scene takes one. A copy is free while inactive and in use while active; the pool
// never grows. Copies are scene roots named after the template and numbered from 1 (Burst1,
// Burst2, ...); they live as long as the scene: return them, do not destroy them.
#include <vector>

#include "engine/Component.h"

namespace engine {
class Template;
}

namespace Korvane::Game {

class ObjectPool : public engine::Component {
 public:
  std::vector<engine::SceneObject*> PooledObjects;
  const engine::Template* ObjectToPool = nullptr;
  int AmountToPool = 0;

  ObjectPool* SharedInstance() const { return _sharedInstance; }

  void OnCreated() override;
  void BeforeFirstFrame() override;

  // The first free copy in creation order, still inactive; nullptr when all are in use.
  engine::SceneObject* GetPooledObject() const;
  void ReturnObjectToPool(engine::SceneObject* object);

  void Describe(nlohmann::json& out) const override;

 private:
  ObjectPool* _sharedInstance = nullptr;
};

// A pool of its own type for the tree particles.
class TreesParticlesPool : public ObjectPool {};

}  // namespace Korvane::Game
