#pragma once
// A piece of behaviour attached to a scene object. The engine calls its hooks in the
// order written down in LIFECYCLE.md; a component overrides only the hooks it needs.
#include <cstdint>
#include <new>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/BlockPool.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Contact;
class Component;

template <class T>
T* ComponentCast(Component* component);
namespace component_cast {
std::uint16_t ClassIndexOf(const Component& component);
}

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // From the block pool: scenes make and free thousands at every load.
  static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) { block_pool::Free(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
  }
  static void operator delete(void* block, std::size_t, std::align_val_t align) {
    ::operator delete(block, align);
  }

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  template <class T>
  T* GetComponent() const;

  bool Enabled() const { return enabled_; }
  // Disabling runs the disabled hook but keeps routines running; deactivating the
  // object is what stops them.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsCreated() const { return created_; }
  bool IsDestroyed() const { return destroyed_; }
  // A collider, body or wheel set: its changes are what the scene's physics version
  // follows.
  bool IsPhysicsPart() const { return physicsPart_; }

  // The class name without namespaces, for logs, dumps and guards.
  std::string TypeName() const;

  // Starts a routine owned by this component. Logs a warning and drops it when the
  // object is not active in a running scene.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Readable state for scene dumps; overrides add their fields to `out`.
  virtual void Describe(nlohmann::json& out) const;
  // An animation clip's end event, delivered to every component of the animated object.
  virtual void OnAnimationEvent(std::string_view /*event*/) {}

  // Hooks, called by the engine only.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void BeforeFirstFrame() {}
  // Without an override the frame loop learns, on the first call, to skip the component.
  virtual void OnFrame() { noFrameHook_ = true; }
  virtual void OnDestroyed() {}
  virtual void OnCollisionBegan(const Contact& /*contact*/) {}
  virtual void OnTriggerEntered(Collider& /*other*/) {}
  virtual void OnTriggerLeft(Collider& /*other*/) {}

 protected:
  void MarkPhysicsPart() { physicsPart_ = true; }

 private:
  friend class SceneObject;
  friend class Lifecycle;
  template <class T>
  friend T* ComponentCast(Component* component);
  friend std::uint16_t component_cast::ClassIndexOf(const Component& component);

  static constexpr std::uint16_t kNoClassIndex = 0xFFFF;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool hookEnabled_ = false;  // the enabled hook ran and the disabled hook has not since
  bool destroyed_ = false;
  bool noFrameHook_ = false;  // OnFrame is not overridden
  bool physicsPart_ = false;
  mutable std::uint16_t classIndex_ = kNoClassIndex;  // see ComponentCast.h
};

}  // namespace engine

// Most users of a component also walk its object.
#include "engine/SceneObject.h"
