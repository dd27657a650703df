#pragma once
// The first component of type T on an object, looked up again only when it may have
// changed: components are added or removed only where the scene's version changes, so
// while the version (and the object) stays, the answer does. A component that asks every
// frame keeps one of these per lookup.
#include <cstdint>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

template <class T>
class KeptLookup {
 public:
  T* Of(const SceneObject& object) {
    const Scene* scene = object.GetScene();
    // Outside a scene nothing says when the object's components change.
    if (!scene) return object.GetComponent<T>();
    if (&object != object_ || scene->Version() != version_) {
      found_ = object.GetComponent<T>();
      object_ = &object;
      version_ = scene->Version();
    }
    return found_;
  }

 private:
  const SceneObject* object_ = nullptr;
  std::uint64_t version_ = 0;  // no scene has version 0
  T* found_ = nullptr;
};

}  // namespace engine
