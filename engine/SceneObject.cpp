/*
 * Builds and changes the object tree, telling the scene so that its kept lists are renewed and
 * Lifecycle so that it can act on the change. The version rises even in a scene that is not live,
 * while activations reach Lifecycle only from a live one; Lifecycle::Attached is called in either
 * case. Parent and scene are plain pointers, which JoinScene sets through a whole adopted tree.
 */
#include "engine/SceneObject.h"

#include "engine/Lifecycle.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Most objects that hold any components or children hold a few: room for four at the
// first saves the vector's regrowth at the second and the third.
template <class Vector>
void MakeRoomForAFew(Vector& items) {
  if (items.capacity() == 0) items.reserve(4);
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene* scene, SceneObject* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* object = this; object; object = object->parent_)
    if (!object->active_) return false;
  return true;
}

bool SceneObject::IsLive() const {
  return scene_ && scene_->IsLive() && !destroyed_;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  TreeChanged();
  // Read before the flag changes, since Lifecycle is told of the effective state: under an
  // inactive parent both readings are false and neither call is made.
  const bool wasActive = ActiveInHierarchy();
  active_ = active;
  if (!IsLive()) return;
  const bool nowActive = ActiveInHierarchy();
  if (wasActive && !nowActive) Lifecycle::Deactivated(*this);
  if (!wasActive && nowActive) Lifecycle::Activated(*this);
}

SceneObject* SceneObject::Child(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* object = this;
  while (object && !path.empty()) {
    // "Body/Wheel" looks up Body and leaves "Wheel"; with no slash left the path becomes empty and
    // the loop ends. A path that starts empty yields this object itself.
    const auto slash = path.find('/');
    object = object->Child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(object);
}

SceneObject& SceneObject::AddChild(std::string name) {
  // A new child has no components yet, so the physics version can stay as it is.
  SceneChanged();
  MakeRoomForAFew(children_);
  children_.push_back(std::make_unique<SceneObject>(std::move(name), scene_, this));
  SceneObject& child = *children_.back();
  if (IsLive() && child.ActiveInHierarchy()) Lifecycle::Activated(child);
  return child;
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  child->JoinScene(scene_, this);
  child->TreeChanged();
  MakeRoomForAFew(children_);
  children_.push_back(std::move(child));
  SceneObject& adopted = *children_.back();
  if (IsLive() && adopted.ActiveInHierarchy()) Lifecycle::Activated(adopted);
  return adopted;
}

void SceneObject::JoinScene(Scene* scene, SceneObject* parent) {
  scene_ = scene;
  parent_ = parent;
  // The chain stamp alone would miss this: a child stamped 9 put under a parent stamped 5 still
  // has 9 as its highest, and the old world pose would pass as current.
  transform_.ParentChanged();
  for (auto& child : children_) child->JoinScene(scene, this);
}

void SceneObject::SceneChanged() const {
  if (scene_) scene_->Changed();
}

void SceneObject::TreeChanged() const {
  if (!scene_) return;
  // Searches the subtree, inactive objects included, so that a change without physics parts leaves
  // the physics lists valid.
  if (HoldsPhysicsParts())
    scene_->PhysicsChanged();
  else
    scene_->Changed();
}

void SceneObject::ComponentChanged(const Component& component) const {
  if (!scene_) return;
  if (component.IsPhysicsPart())
    scene_->PhysicsChanged();
  else
    scene_->Changed();
}

bool SceneObject::HoldsPhysicsParts() const {
  for (const auto& component : components_)
    if (component->IsPhysicsPart()) return true;
  for (const auto& child : children_)
    if (child->HoldsPhysicsParts()) return true;
  return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // Set before Lifecycle gets the component, whose own GetComponent goes through object_.
  component->object_ = this;
  ComponentChanged(*component);
  MakeRoomForAFew(components_);
  components_.push_back(std::move(component));
  Lifecycle::Attached(*components_.back());
}

}  // namespace engine
