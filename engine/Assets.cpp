/*
 * Keeps a registry of assets, by folder and then by name, and turns templates into scene objects.
 * A template runs its builder once for the tree that Root shows and again for each copy;
 * Instantiate passes ownership of the fresh tree to the parent or, without one, to the active
 * scene.
 */
#include "engine/Assets.h"

#include <stdexcept>

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

std::map<std::string, std::map<std::string, std::shared_ptr<Asset>>>& Folders() {
  static std::map<std::string, std::map<std::string, std::shared_ptr<Asset>>> folders;
  return folders;
}

}  // namespace

// The base and builder_ are initialised before root_, which matters because Build() reads both.
Template::Template(std::string name, Builder builder)
    : Asset(std::move(name)), builder_(std::move(builder)), root_(Build()) {}

std::unique_ptr<SceneObject> Template::Build() const {
  auto root = std::make_unique<SceneObject>(Name());
  builder_(*root);
  return root;
}

// An asset with a name already present in the folder replaces the earlier one.
void Assets::Add(const std::string& folder, std::shared_ptr<Asset> asset) {
  const std::string name = asset->Name();
  Folders()[folder][name] = std::move(asset);
}

const std::map<std::string, std::shared_ptr<Asset>>& Assets::Folder(const std::string& folder) {
  static const std::map<std::string, std::shared_ptr<Asset>> empty;
  auto found = Folders().find(folder);
  return found == Folders().end() ? empty : found->second;
}

// Frees assets held only by the registry, so pointers from LoadAll may dangle afterwards.
void Assets::Clear() {
  Folders().clear();
}

SceneObject& Instantiate(const Template& original, SceneObject* parent) {
  auto copy = original.Build();
  if (parent) return parent->AdoptChild(std::move(copy));
  Scene* scene = SceneManager::Active();
  if (!scene) throw std::logic_error("Instantiate needs an active scene or a parent");
  return scene->AdoptRoot(std::move(copy));
}

}  // namespace engine
