#pragma once
// One of the game's scenes as the game opens it, on a fresh save in a folder of its own,
// run until it has settled.
#include <functional>
#include <string>

#include "app/GameSession.h"
#include "app/TempFolder.h"

namespace bench {

class GameScene {
 public:
  // `prepare` runs on the fresh save before the scene loads (a level to play, say).
  GameScene(const std::string& scene, int settleFrames, int width = 1280, int height = 720,
            const std::function<void()>& prepare = {});
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;
  ~GameScene();

  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  app::TempFolder folder_;
  app::GameSession session_;
};

// The garage, past the camera's travel, the pop-ups' openings and the first saves.
class Garage : public GameScene {
 public:
  explicit Garage(int width = 1280, int height = 720) : GameScene("Garage", 600, width, height) {}
};

constexpr float kStep = 1.0f / 60.0f;

}  // namespace bench
