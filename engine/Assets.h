#pragma once
// Assets: named data objects and templates kept in folders ("Data/Shop/Cars"). A folder
// yields its assets sorted by asset name, so the order is fixed whatever the order of
// registration.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class Scene;

class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// A dormant object tree outside every scene. Its components never run; it can be read
// (Root) and copied into a scene (Instantiate), which builds a fresh tree from the same
// builder so references between its own objects point into the copy.
class Template : public Asset {
 public:
  using Builder = std::function<void(SceneObject& root)>;
  Template(std::string name, Builder builder);

  const SceneObject& Root() const { return *root_; }
  std::unique_ptr<SceneObject> Build() const;

 private:
  Builder builder_;
  std::unique_ptr<SceneObject> root_;
};

class Assets {
 public:
  static void Add(const std::string& folder, std::shared_ptr<Asset> asset);
  template <class T>
  static std::vector<T*> LoadAll(const std::string& folder) {
    std::vector<T*> found;
    for (const auto& [name, asset] : Folder(folder))
      if (auto* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
    return found;
  }
  static void Clear();

 private:
  static const std::map<std::string, std::shared_ptr<Asset>>& Folder(const std::string& folder);
};

// Copies a template into the active scene, under `parent` or as a root. The copy's
// components are created once the whole copy is in place.
SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);

}  // namespace engine
