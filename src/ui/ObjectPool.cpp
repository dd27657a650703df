#include "src/ui/ObjectPool.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Korvane::Game {

void ObjectPool::OnCreated() {
  _sharedInstance = this;
}

void ObjectPool::BeforeFirstFrame() {
  PooledObjects = {};
  if (!ObjectToPool) {
    if (AmountToPool > 0)
      engine::Log::Warning("ObjectPool on '" + Object().Path() +
                           "' has nothing to copy; set the template to pool");
    return;
  }
  engine::Scene* scene = Object().GetScene();
  for (int i = 0; i < AmountToPool && scene; ++i) {
    // Deactivated before it joins the scene, so a copy's components first run when it is
    // taken from the pool (a burst does not play at the template's place).
    std::unique_ptr<engine::SceneObject> copy = ObjectToPool->Build();
    copy->SetName(copy->Name() + std::to_string(i + 1));  // each reachable by its name
    copy->SetActive(false);
    PooledObjects.push_back(&scene->AdoptRoot(std::move(copy)));
  }
}

engine::SceneObject* ObjectPool::GetPooledObject() const {
  for (engine::SceneObject* object : PooledObjects)
    if (!object->ActiveInHierarchy()) return object;
  return nullptr;
}

void ObjectPool::ReturnObjectToPool(engine::SceneObject* object) {
  if (object) object->SetActive(false);
}

void ObjectPool::Describe(nlohmann::json& out) const {
  Component::Describe(out);
  out["AmountToPool"] = AmountToPool;
  int free = 0;
  for (const engine::SceneObject* object : PooledObjects)
    if (!object->ActiveInHierarchy()) ++free;
  out["free"] = free;
}

}  // namespace Korvane::Game
