#pragma once
// A loaded scene: a name and its root objects. Only the active scene is live; building
// a scene adds objects without running any hook, activation creates them all.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class PhysicsWorld;

// Colliders, bodies and wheel sets say so with a `kPhysicsPart` member; their lists follow
// the scene's physics version.
template <class T>
concept PhysicsPartType = requires {
  T::kPhysicsPart;
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& Name() const { return name_; }
  bool IsLive() const { return live_; }
  // Changes, to a number no scene had before, whenever objects or components are added,
  // activated, deactivated, enabled, disabled or destroyed: what a list of them depends on.
  std::uint64_t Version() const { return version_; }
  // Changes with the version, but only when a collider, body or wheel set (or an object
  // holding one) is among what changed, or the scene goes live or is torn down: what the
  // physics world's view of the scene, and the lists of those types, depend on.
  std::uint64_t PhysicsVersion() const { return physicsVersion_; }

  SceneObject& CreateRoot(std::string name);
  // Moves a dormant tree into the scene as a root; see SceneObject::AdoptChild.
  SceneObject& AdoptRoot(std::unique_ptr<SceneObject> root);
  const PooledVector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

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
  // Every component of type T, depth-first. The lists are kept until the scene's objects
  // or components change (added, activated, deactivated, destroyed), so a frame that
  // changes nothing walks nothing.
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    FindComponents(found, includeInactive);
    return found;
  }
  // The same into `out`, which keeps its capacity: a frame system reuses one vector.
  template <class T>
  void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
    const std::uint64_t version = PhysicsPartType<T> ? physicsVersion_ : version_;
    const std::vector<void*>& cached = Cached(typeid(T), includeInactive, version, &CollectAll<T>);
    out.resize(cached.size());
    for (std::size_t i = 0; i < cached.size(); ++i) out[i] = static_cast<T*>(cached[i]);
  }

  // The scene's physics world, made at the first step or query.
  PhysicsWorld& Physics();

 private:
  friend class Lifecycle;
  friend class SceneObject;

  using Collector = void (*)(const Scene&, bool includeInactive, std::vector<void*>& out);
  struct CachedList {
    const std::type_info* type;
    bool includeInactive;
    std::uint64_t version;
    std::vector<void*> items;  // T*, as void*
  };

  // Objects or components were added, activated, deactivated, enabled, disabled or
  // destroyed.
  void Changed() { version_ = ++lastVersion_; }
  // The same, for a change that concerns colliders, bodies or wheel sets.
  void PhysicsChanged() {
    Changed();
    physicsVersion_ = version_;
  }
  const std::vector<void*>& Cached(const std::type_info& type, bool includeInactive,
                                   std::uint64_t version, Collector collect) const;
  template <class T>
  static void CollectAll(const Scene& scene, bool includeInactive, std::vector<void*>& out) {
    for (const auto& root : scene.roots_)
      for (T* found : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
  }

  std::string name_;
  bool live_ = false;
  // Declared before the objects so it outlives them: their colliders leave it as they go.
  std::unique_ptr<PhysicsWorld> physics_;
  PooledVector<std::unique_ptr<SceneObject>> roots_;
  static inline std::uint64_t lastVersion_ = 0;  // of every scene: versions are never reused
  std::uint64_t version_ = ++lastVersion_;
  std::uint64_t physicsVersion_ = version_;
  mutable std::vector<CachedList> cached_;
  // The frame loop's own list: components of active objects that have a frame hook.
  std::vector<Component*> frameList_;
  std::uint64_t frameListVersion_ = 0;
};

}  // namespace engine
