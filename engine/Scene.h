#pragma once
// A loaded scene: a name and its root objects. Only the active scene is live; building
// a scene adds objects without running any hook, activation creates them all.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class PhysicsWorld;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& Name() const { return name_; }
  bool IsLive() const { return live_; }

  SceneObject& CreateRoot(std::string name);
  // Moves a dormant tree into the scene as a root; see SceneObject::AdoptChild.
  SceneObject& AdoptRoot(std::unique_ptr<SceneObject> root);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

  // Every object of the scene with this name, depth-first.
  std::vector<SceneObject*> FindAll(std::string_view name) const;
  // A name that exactly one object has, or a '/'-separated path from a root; nullptr
  // when that names no object or several.
  SceneObject* Find(std::string_view nameOrPath) const;

  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : roots_)
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& root : roots_) {
      auto some = root->GetComponentsInChildren<T>(includeInactive);
      found.insert(found.end(), some.begin(), some.end());
    }
    return found;
  }

  // The scene's physics world, made at the first step or query.
  PhysicsWorld& Physics();

 private:
  friend class Lifecycle;
  std::string name_;
  bool live_ = false;
  // Declared before the objects so it outlives them: their colliders leave it as they go.
  std::unique_ptr<PhysicsWorld> physics_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
