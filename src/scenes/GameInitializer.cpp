#include "src/scenes/GameInitializer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "src/scenes/SceneLoader.h"

namespace Korvane::Scenes {

void GameInitializer::BeforeFirstFrame() {
  StartLoading();
}

void GameInitializer::StartLoading() {
  StartRoutine(FillProgressBar());
  StartRoutine(_loader->LoadGarageAfterTime(static_cast<int>(TimeToLoad)));
}

engine::Routine GameInitializer::FillProgressBar() {
  // Summed in double: 120 float steps of 1/60 fall short of 2 and would cost a frame.
  double elapsed = 0;
  while (elapsed < TimeToLoad) {
    const float t = std::clamp(static_cast<float>(elapsed / TimeToLoad), 0.0f, 1.0f);
    _progressBar->fillAmount = StartValue + (EndValue - StartValue) * t;
    elapsed += engine::Time::DeltaTime();
    co_await engine::WaitFrame{};
  }
  _progressBar->fillAmount = EndValue;
}

}  // namespace Korvane::Scenes
