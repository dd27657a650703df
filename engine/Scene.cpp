/*
 * Keeps a scene's tree of roots and answers lookups on it: by name with a fresh walk, by component
 * type from kept lists. A list remembers the version it was collected at, so code that changes the
 * tree must raise the version or later lookups return stale pointers. New roots are handed to
 * Lifecycle only if the scene is already live.
 */
#include "engine/Scene.h"

#include "engine/Lifecycle.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

void Collect(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
  if (object.Name() == name) found.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, name, found);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here because destroying physics_ needs the complete PhysicsWorld, which the header only
// declares.
Scene::~Scene() = default;

PhysicsWorld& Scene::Physics() {
  if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
  return *physics_;
}

const std::vector<void*>& Scene::Cached(const std::type_info& type, bool includeInactive,
                                        std::uint64_t version, Collector collect) const {
  CachedList* entry = nullptr;
  // By address first: comparing type_info may compare the names. A list is made only when
  // neither finds one, so the first found is the only one.
  for (CachedList& each : cached_)
    if (each.type == &type && each.includeInactive == includeInactive) {
      entry = &each;
      break;
    }
  if (!entry)
    for (CachedList& each : cached_)
      if (*each.type == type && each.includeInactive == includeInactive) {
        entry = &each;
        break;
      }
  // Scene versions start at 1, so a list made with version 0 is collected at once. Adding one may
  // move the others: a returned reference must be used before the next call.
  if (!entry) entry = &cached_.emplace_back(CachedList{&type, includeInactive, 0, {}});
  if (entry->version != version) {
    entry->items.clear();
    collect(*this, includeInactive, entry->items);
    entry->version = version;
  }
  return entry->items;
}

SceneObject& Scene::CreateRoot(std::string name) {
  Changed();
  roots_.push_back(std::make_unique<SceneObject>(std::move(name), this, nullptr));
  SceneObject& root = *roots_.back();
  if (live_) Lifecycle::Activated(root);
  return root;
}

SceneObject& Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
  // The tree must know its scene first: TreeChanged reports to nobody while scene_ is null.
  root->JoinScene(this, nullptr);
  root->TreeChanged();
  roots_.push_back(std::move(root));
  SceneObject& adopted = *roots_.back();
  if (live_) Lifecycle::Activated(adopted);
  return adopted;
}

std::vector<SceneObject*> Scene::FindAll(std::string_view name) const {
  std::vector<SceneObject*> found;
  for (const auto& root : roots_) Collect(*root, name, found);
  return found;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') == std::string_view::npos) {
    auto found = FindAll(nameOrPath);
    return found.size() == 1 ? found.front() : nullptr;
  }
  const auto slash = nameOrPath.find('/');
  SceneObject* match = nullptr;
  for (const auto& root : roots_) {
    if (root->Name() != nameOrPath.substr(0, slash)) continue;
    // For "A/B/C" each root named A is asked for "B/C"; a match under a second root makes the path
    // ambiguous.
    if (SceneObject* found = root->Find(nameOrPath.substr(slash + 1))) {
      if (match) return nullptr;
      match = found;
    }
  }
  return match;
}

}  // namespace engine
