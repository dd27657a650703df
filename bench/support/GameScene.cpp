#include "bench/support/GameScene.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace bench {

GameScene::GameScene(const std::string& scene, int settleFrames, int width, int height,
                     const std::function<void()>& prepare)
    : folder_("scene-bench"), session_(folder_.Path() / "prefs.db", {}) {
  engine::Engine::Reset();
  engine::Input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  // Resting in the middle of the screen, over the 3D view, as a player's pointer would.
  engine::Input::MovePointer({static_cast<float>(width) / 2, static_cast<float>(height) / 2});
  if (prepare) prepare();
  engine::SceneManager::LoadNow(scene);
  for (int i = 0; i < settleFrames; ++i) engine::Engine::Step(kStep);
}

GameScene::~GameScene() {
  engine::Engine::Reset();
}

}  // namespace bench
