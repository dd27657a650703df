#pragma once
// Runs the start-up scene: fills the progress bar over two seconds while the garage is
// requested after the same two seconds.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace Korvane::Scenes {

class SceneLoader;

class GameInitializer : public engine::Component {
 public:
  static constexpr float TimeToLoad = 2.0f;
  static constexpr float StartValue = 0.0f;
  static constexpr float EndValue = 1.0f;

  // Both are wired in the scene.
  GameInitializer(SceneLoader* loader, engine::Image* progressBar)
      : _loader(loader), _progressBar(progressBar) {}

  void BeforeFirstFrame() override;

  void StartLoading();
  engine::Routine FillProgressBar();

 private:
  SceneLoader* _loader;
  engine::Image* _progressBar;
};

}  // namespace Korvane::Scenes
