#pragma once
// A node of a scene: name, tag, active flag, ordered children, a transform and ordered
// components. It is live when it belongs to a running scene; template trees are dormant
// and their components never run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class SceneObject {
 public:
  explicit SceneObject(std::string name, Scene* scene = nullptr, SceneObject* parent = nullptr);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  // From the block pool, as components are.
  static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) { block_pool::Free(block, size); }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Names from the root down, joined by '/'.
  std::string Path() const;

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  SceneObject* Parent() const { return parent_; }
  const PooledVector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* Child(std::string_view name) const;
  // A '/'-separated path of child names below this object.
  SceneObject* Find(std::string_view path) const;
  SceneObject& AddChild(std::string name);
  // Moves a dormant tree (built outside every scene) under this object; its components
  // are created together, after the whole tree is in place.
  SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);

  Scene* GetScene() const { return scene_; }
  bool IsLive() const;
  // Whether a collider, body or wheel set is on this object or below it.
  bool HoldsPhysicsParts() const;
  bool IsDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = ComponentCast<T>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
      if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
    return found;
  }
  // Depth-first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_)
      if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
  }
  const PooledVector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Lifecycle;
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  void JoinScene(Scene* scene, SceneObject* parent);
  // Tells the scene (if any) that what its lists hold may have changed.
  void SceneChanged() const;
  // The same for a change of this object and everything below it, or of one of its
  // components: the physics version changes too when a physics part is among them.
  void TreeChanged() const;
  void ComponentChanged(const Component& component) const;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectBelow(found, includeInactive);
  }
  // The same for an object that is active in hierarchy or when inactive ones count: a
  // child's own flag then tells whether it is.
  template <class T>
  void CollectBelow(std::vector<T*>& found, bool includeInactive) const {
    for (const auto& component : components_)
      if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
    for (const auto& child : children_)
      if (includeInactive || child->active_) child->CollectBelow(found, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;
  Scene* scene_;
  SceneObject* parent_;
  Transform transform_{*this};
  PooledVector<std::unique_ptr<SceneObject>> children_;
  PooledVector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
