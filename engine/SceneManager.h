#pragma once
// Scenes by name. A scene is registered with a builder that adds its objects; loading
// builds it and makes it live. Replacing a scene destroys the old one completely before
// the new one is created, and drops the background loads the old scene had asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// A background load. It is ready one frame after the request; it activates at the end
// of the first frame in which it is ready and allowed to.
class LoadOperation {
 public:
  explicit LoadOperation(std::string scene) : scene_(std::move(scene)) {}
  const std::string& SceneName() const { return scene_; }
  bool allowActivation = true;
  bool IsDone() const { return done_; }
  // 0.9 while activation is held back, 1 once activated.
  float Progress() const { return done_ ? 1.0f : ready_ ? 0.9f : 0.0f; }

 private:
  friend class SceneManager;
  std::string scene_;
  bool ready_ = false;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();

  // Outside a frame the scene replaces the active one at once; inside a frame at the
  // frame's end, so no hook runs in a scene that is being torn down.
  static void LoadNow(const std::string& name);
  static std::shared_ptr<LoadOperation> LoadInBackground(const std::string& name);

  static Scene* Active();
  static std::string ActiveName();

  // Frame loop only: advances background loads and performs due activations.
  static void EndOfFrame();
  // Tears the active scene down and forgets pending loads (tests, exit).
  static void Unload();
  static void ClearRegistry();
};

}  // namespace engine
