/*
 * Drives components through their hooks: created, enabled, first frame, frame, disabled and
 * destroyed. Activated and Deactivated walk an object's subtree, while RunFirstFrames and RunFrame
 * work from lists of the components that are active in a scene. Flags on each component record
 * which hooks have run, and they are set before the hook is called, so a hook that re-enters this
 * code does not run twice. Destruction has two phases: MarkDestroyed only queues, and
 * SweepDestroyed later runs the last hooks, unlinks, tells the observers and then frees.
 */
#include "engine/Lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

namespace engine {
namespace {

struct Pending {
  std::vector<SceneObject*> objects;
  std::vector<Component*> components;
};

Pending& PendingDestroy() {
  static Pending pending;
  return pending;
}

std::vector<std::pair<int, Lifecycle::DestroyedObserver>>& Observers() {
  static std::vector<std::pair<int, Lifecycle::DestroyedObserver>> observers;
  return observers;
}

// Tells the observers about one batch. The loop runs over a copy, so an observer removed during
// the round is still called in that round.
void Notify(const std::vector<DestroyedComponent>& gone) {
  if (gone.empty()) return;
  auto observers = Observers();  // an observer may remove itself
  for (auto& [id, observer] : observers) observer(gone);
}

}  // namespace

void Lifecycle::ReportException(const Component& component, const char* hookName,
                                const std::string& what) {
  Log::Error("exception in " + component.TypeName() + "." + hookName + " on '" +
             component.Object().Path() + "': " + what);
}

// On an inactive object nothing runs here; created_ stays false and Activated calls the created
// hook once the object becomes active.
void Lifecycle::Attached(Component& component) {
  SceneObject& object = component.Object();
  if (!object.IsLive() || !object.ActiveInHierarchy()) return;
  // created_ is set before the hook so a hook that activates objects cannot re-enter.
  component.created_ = true;
  Call(component, "created", [&] { component.OnCreated(); });
  // The flags are read afresh after the created hook, so a component that disabled itself there
  // gets no enabled hook.
  EnabledChanged(component);
}

// Brings hookEnabled_, which says whether the enabled hook was the last of the pair to run, in
// line with enabled_. When the two already agree nothing happens, so repeated calls are harmless
// and every disabled hook follows an enabled one.
void Lifecycle::EnabledChanged(Component& component) {
  SceneObject& object = component.Object();
  if (!component.created_ || component.destroyed_ || !object.IsLive() ||
      !object.ActiveInHierarchy())
    return;
  if (component.enabled_ && !component.hookEnabled_) {
    component.hookEnabled_ = true;
    object.ComponentChanged(component);
    if (!component.started_) startsPending_ = true;
    Call(component, "enabled", [&] { component.OnEnabled(); });
  } else if (!component.enabled_ && component.hookEnabled_) {
    component.hookEnabled_ = false;
    object.ComponentChanged(component);
    Call(component, "disabled", [&] { component.OnDisabled(); });
  }
}

// Runs the hooks of the object's own components first, then descends into its children. The loops
// go by index because a hook may add components or children and so reallocate the vectors, which
// would break iterators.
void Lifecycle::Activated(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    // A hook may deactivate its own object (panels hide themselves when created).
    if (!object.IsLive() || !object.ActiveInHierarchy()) return;
    Component& component = *object.components_[i];
    if (component.destroyed_) continue;
    if (!component.created_) {
      component.created_ = true;
      Call(component, "created", [&] { component.OnCreated(); });
    }
    EnabledChanged(component);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    SceneObject& child = *object.children_[i];
    if (child.IsLive() && child.ActiveInHierarchy()) Activated(child);
  }
}

void Lifecycle::Deactivated(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Only a component whose enabled hook ran is told, whatever enabled_ says. enabled_ itself is
    // left alone, so Activated can enable the component again later.
    if (component.hookEnabled_) {
      component.hookEnabled_ = false;
      Call(component, "disabled", [&] { component.OnDisabled(); });
    }
    RoutineScheduler::StopAll(component);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    SceneObject& child = *object.children_[i];
    // A child whose own flag is off was already inactive before its parent changed, so its subtree
    // has been dealt with.
    if (child.active_) Deactivated(child);
  }
}

void Lifecycle::MakeLive(Scene& scene) {
  scene.live_ = true;
  scene.PhysicsChanged();
  for (size_t i = 0; i < scene.roots_.size(); ++i) {
    SceneObject& root = *scene.roots_[i];
    if (root.ActiveInHierarchy()) Activated(root);
  }
}

namespace {

// Below an object that is active in hierarchy, a child's own flag tells whether it is.
void CollectActiveBelow(SceneObject& object, std::vector<Component*>& out) {
  if (object.IsDestroyed()) return;
  for (const auto& component : object.Components()) out.push_back(component.get());
  for (const auto& child : object.Children())
    if (child->ActiveSelf()) CollectActiveBelow(*child, out);
}

void CollectActive(SceneObject& object, std::vector<Component*>& out) {
  if (object.ActiveInHierarchy()) CollectActiveBelow(object, out);
}

// Returns a separate list, parents before children, so hooks can change the tree while the caller
// walks it. The pointers stay valid because destroyed components are freed only by a sweep or a
// scene tear-down.
std::vector<Component*> ActiveComponents(Scene& scene) {
  std::vector<Component*> out;
  for (const auto& root : scene.Roots()) CollectActive(*root, out);
  return out;
}

}  // namespace

void Lifecycle::RunFirstFrames(Scene& scene) {
  if (!startsPending_) return;
  // Cleared before the hooks run, so a component enabled by one of them raises it again. If the
  // rounds run out while the scene still spawns, the next frame therefore carries on.
  startsPending_ = false;
  // A first-frame hook may activate or create more components; they start in this
  // frame too. The bound only stops a scene that keeps spawning from hanging the loop.
  for (int round = 0; round < 64; ++round) {
    // Each round takes a new list, and a round that starts nothing ends the loop. If A's hook
    // creates B, round 0 starts A, round 1 starts B and round 2 finds nothing.
    bool ranAny = false;
    for (Component* component : ActiveComponents(scene)) {
      // An earlier hook in this round may have disabled or destroyed the component. If it is
      // enabled later, EnabledChanged asks for another look.
      if (component->started_ || !component->IsActiveAndEnabled()) continue;
      component->started_ = true;
      ranAny = true;
      Call(*component, "first frame", [&] { component->BeforeFirstFrame(); });
    }
    if (!ranAny) return;
  }
}

// Rebuilds the cached list only when the scene's version has moved. Disabled components stay in
// it, so RunFrame has to check each one before calling its hook.
const std::vector<Component*>& Lifecycle::FrameList(Scene& scene) {
  if (scene.frameListVersion_ != scene.version_) {
    scene.frameList_.clear();
    for (const auto& root : scene.Roots()) CollectActive(*root, scene.frameList_);
    std::erase_if(scene.frameList_, [](const Component* c) { return c->noFrameHook_; });
    scene.frameListVersion_ = scene.version_;
  }
  return scene.frameList_;
}

void Lifecycle::RunFrame(Scene& scene) {
  // The list is what was active when the frame began; hooks that change the scene
  // change only later frames' lists.
  const std::vector<Component*>& list = FrameList(scene);
  bool foundHookless = false;
  for (Component* component : list) {
    if (!component->started_ || !component->IsActiveAndEnabled()) continue;
    Call(*component, "frame", [&] { component->OnFrame(); });
    // The flag may have been set during the call just made. Removal waits until the loop is over,
    // since erasing now would shift the list being walked.
    foundHookless = foundHookless || component->noFrameHook_;
  }
  if (foundHookless)
    std::erase_if(scene.frameList_, [](const Component* c) { return c->noFrameHook_; });
}

// Only flags and queues the object; its memory and its place in the tree stay until the sweep. A
// second call returns early, so the object is not queued twice.
void Lifecycle::MarkDestroyed(SceneObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  object.TreeChanged();
  PendingDestroy().objects.push_back(&object);
}

void Lifecycle::MarkDestroyed(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  component.Object().ComponentChanged(component);
  PendingDestroy().components.push_back(&component);
}

// A component that was never created gets no destroyed hook but is still reported in gone.
// Routines are stopped last, which also catches those started by the two hooks.
void Lifecycle::TearDownComponent(Component& component, std::vector<DestroyedComponent>& gone) {
  if (component.hookEnabled_) {
    component.hookEnabled_ = false;
    Call(component, "disabled", [&] { component.OnDisabled(); });
  }
  if (component.created_) Call(component, "destroyed", [&] { component.OnDestroyed(); });
  RoutineScheduler::StopAll(component);
  gone.push_back({&component});
}

void Lifecycle::TearDownTree(SceneObject& object, std::vector<DestroyedComponent>& gone) {
  // Set before the hooks, so one that destroys this same object again does not queue it.
  object.destroyed_ = true;
  for (size_t i = 0; i < object.components_.size(); ++i)
    TearDownComponent(*object.components_[i], gone);
  for (size_t i = 0; i < object.children_.size(); ++i) TearDownTree(*object.children_[i], gone);
}

namespace {

// Looks at strict ancestors only, not the object itself. For a batch of A, A's child B and an
// unrelated C, just B has one, so A and C are torn down as tops and B goes with A.
bool HasAncestorIn(const SceneObject& object, const std::vector<SceneObject*>& batch) {
  for (const SceneObject* up = object.Parent(); up; up = up->Parent())
    if (std::find(batch.begin(), batch.end(), up) != batch.end()) return true;
  return false;
}

}  // namespace

// Reads through the address, so it works only while the component is still held, as it is during
// Notify.
std::string DestroyedComponent::Type() const {
  return address->TypeName();
}

std::string DestroyedComponent::Path() const {
  return address->Object().Path();
}

void Lifecycle::SweepDestroyed() {
  std::vector<DestroyedComponent> gone;
  // What goes is freed after the observers have been told.
  std::vector<std::unique_ptr<Component>> freedComponents;
  std::vector<std::unique_ptr<SceneObject>> freedObjects;
  // Tear-down hooks may destroy more; sweep until nothing is left.
  while (!PendingDestroy().objects.empty() || !PendingDestroy().components.empty()) {
    // Takes the whole queue and leaves an empty one, so what the hooks mark now goes into the next
    // round instead of changing the vectors being walked.
    Pending batch = std::exchange(PendingDestroy(), {});
    for (Component* component : batch.components) {
      SceneObject& object = component->Object();
      if (object.destroyed_) continue;  // goes with its object below
      TearDownComponent(*component, gone);
      object.ComponentChanged(*component);
      auto& owned = object.components_;
      const auto found = std::find_if(owned.begin(), owned.end(),
                                      [&](const auto& held) { return held.get() == component; });
      // Ownership moves to the local list before the empty slot is erased. The component thus
      // outlives this loop, and the addresses in gone stay valid for the observers.
      freedComponents.push_back(std::move(*found));
      owned.erase(found);
    }
    // An object whose ancestor also goes is freed with that ancestor.
    std::vector<SceneObject*> tops;
    for (SceneObject* object : batch.objects)
      if (!HasAncestorIn(*object, batch.objects)) tops.push_back(object);
    for (SceneObject* object : tops) {
      TearDownTree(*object, gone);
      object->TreeChanged();
      // An object without a parent is owned by its scene's list of roots.
      auto& siblings = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
      const auto found = std::find_if(siblings.begin(), siblings.end(),
                                      [&](const auto& held) { return held.get() == object; });
      freedObjects.push_back(std::move(*found));
      siblings.erase(found);
    }
  }
  Notify(gone);
}

void Lifecycle::TearDown(Scene& scene) {
  // What was already marked is finished first with its own observer round, so the walk below meets
  // only objects that remain in the tree.
  SweepDestroyed();
  std::vector<DestroyedComponent> gone;
  for (size_t i = 0; i < scene.roots_.size(); ++i) TearDownTree(*scene.roots_[i], gone);
  scene.live_ = false;
  scene.PhysicsChanged();
  // Whatever tear-down hooks marked belongs to this scene and goes with it.
  PendingDestroy() = {};
  // Holds the objects until the function returns, so observers can still ask for types and paths.
  const auto freed = std::move(scene.roots_);
  scene.roots_.clear();
  Notify(gone);
}

int Lifecycle::AddDestroyedObserver(DestroyedObserver observer) {
  static int nextId = 1;
  Observers().emplace_back(nextId, std::move(observer));
  // Ids count up from 1 and are not reused, so an old id cannot remove a newer observer.
  return nextId++;
}

void Lifecycle::RemoveDestroyedObserver(int id) {
  std::erase_if(Observers(), [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
