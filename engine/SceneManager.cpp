/*
 * Swaps the one active scene for another built by name. LoadNow and background loads both end in
 * Replace, at once or when EndOfFrame finds them due. One EndOfFrame call starts at most one swap,
 * a pending LoadNow going first.
 */
#include "engine/SceneManager.h"

#include <map>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::unique_ptr<Scene> active;
  std::vector<std::shared_ptr<LoadOperation>> loads;
  std::string loadNowPending;
};

SceneState& State() {
  static SceneState state;
  return state;
}

void Replace(const std::string& name) {
  auto& state = State();
  // Looked up before anything is torn down, so an unknown name throws with the active scene and
  // the queue intact.
  auto builder = state.builders.find(name);
  if (builder == state.builders.end())
    throw std::runtime_error("no scene named '" + name + "' is registered");
  // A background load belongs to the scene that asked for it: left queued, one held back
  // by a scene that is gone would block every later load.
  state.loads.clear();
  if (state.active) Lifecycle::TearDown(*state.active);
  state.active.reset();
  auto scene = std::make_unique<Scene>(name);
  // Active() is null while the builder runs; it is set before MakeLive so that code run there
  // finds the new scene.
  builder->second(*scene);
  state.active = std::move(scene);
  Lifecycle::MakeLive(*state.active);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
  State().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
  return State().builders.contains(name);
}

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : State().builders) names.push_back(name);
  return names;
}

void SceneManager::LoadNow(const std::string& name) {
  if (!IsRegistered(name)) throw std::runtime_error("no scene named '" + name + "' is registered");
  if (Engine::InFrame()) {
    // A second call in the same frame overwrites the first: the last name wins.
    State().loadNowPending = name;
  } else {
    Replace(name);
  }
}

std::shared_ptr<LoadOperation> SceneManager::LoadInBackground(const std::string& name) {
  if (!IsRegistered(name)) throw std::runtime_error("no scene named '" + name + "' is registered");
  auto operation = std::make_shared<LoadOperation>(name);
  State().loads.push_back(operation);
  return operation;
}

Scene* SceneManager::Active() {
  return State().active.get();
}

std::string SceneManager::ActiveName() {
  return State().active ? State().active->Name() : std::string();
}

void SceneManager::EndOfFrame() {
  auto& state = State();
  if (!state.loadNowPending.empty()) {
    // Emptied before the swap, so the request runs once and a name set during Replace is kept for
    // the next call.
    Replace(std::exchange(state.loadNowPending, {}));
    return;
  }
  // Loads complete in request order: a later one waits for the one before it.
  if (state.loads.empty()) return;
  auto front = state.loads.front();
  // A load at the front, asked for during frame 10, turns ready at that frame's end and activates
  // at the end of frame 11 at the earliest.
  if (!front->ready_) {
    front->ready_ = true;
    return;
  }
  if (!front->allowActivation) return;
  // Taken out first because Replace clears the queue, after which begin() would no longer be this
  // load.
  state.loads.erase(state.loads.begin());
  Replace(front->scene_);
  front->done_ = true;
}

void SceneManager::Unload() {
  auto& state = State();
  if (state.active) Lifecycle::TearDown(*state.active);
  state.active.reset();
  state.loads.clear();
  state.loadNowPending.clear();
}

void SceneManager::ClearRegistry() {
  State().builders.clear();
}

}  // namespace engine
