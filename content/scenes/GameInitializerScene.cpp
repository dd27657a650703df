// The start-up screen: a title under a scrolling band, the progress bar that fills
// over two seconds, and the pop-up that reports a missing connection, with a button that
// probes again.
#include "content/common/SceneTransitionObject.h"
#include "content/common/Ui.h"
#include "content/scenes/Scenes.h"
#include "src/scenes/ConnectionProbe.h"
#include "src/scenes/GameInitializer.h"
#include "src/scenes/RetryConnectionPopup.h"
#include "src/scenes/SceneLoader.h"
#include "src/ui/Parallax.h"

namespace content {
namespace {

engine::Image& AddProgressBar(engine::SceneObject& canvas) {
  AddPanel(canvas, "ProgressTrack", At({0.5f, 0.3f}, {0, 0}, {640, 28}), {0.2f, 0.2f, 0.25f, 1},
           "track");
  auto& bar =
      AddPanel(canvas, "ProgressBar", At({0.5f, 0.3f}, {0, 0}, {640, 28}), colors::kGold, "gauge");
  bar.fillAmount = Korvane::Scenes::GameInitializer::StartValue;
  return bar;
}

void AddRetryConnectionPopup(engine::SceneObject& canvas, Korvane::Scenes::ConnectionProbe& probe) {
  auto& popup =
      AddPanel(canvas, "RetryConnectionPopup", At({0.5f, 0.5f}, {0, 0}, {560, 260})).Object();
  popup.AddComponent<Korvane::Scenes::RetryConnectionPopup>();
  AddLabel(popup, "Message", At({0.5f, 0.7f}, {0, 0}, {520, 60}), "No internet connection");
  AddButton(popup, "RetryButton", At({0.5f, 0.25f}, {0, 0}, {220, 70}), "Retry")
      .AddClickListener([&probe] { probe.Retry(); });
}

}  // namespace

void BuildGameInitializerScene(engine::Scene& scene) {
  auto& canvas = AddCanvas(scene);
  AddPanel(canvas, "Background", Fill(), {0.06f, 0.07f, 0.10f, 1}, "");
  // A band above the title whose picture slides by while the game loads.
  AddPanel(canvas, "StartupBackground", {{0, 1}, {1, 1}, {0, -130}, {0, 140}},
           {0.11f, 0.12f, 0.16f, 1}, "road")
      .Object()
      .AddComponent<Parallax>();
  AddLabel(canvas, "Title", At({0.5f, 0.62f}, {0, 0}, {900, 90}), "Parking", 72, colors::kGold);
  auto& bar = AddProgressBar(canvas);

  auto& start = scene.CreateRoot("GameInitializer");
  auto& loader = start.AddComponent<Korvane::Scenes::SceneLoader>();
  start.AddComponent<Korvane::Scenes::GameInitializer>(&loader, &bar);
  auto& probe = start.AddComponent<Korvane::Scenes::ConnectionProbe>();

  AddRetryConnectionPopup(canvas, probe);
  AddSceneTransition(scene);
}

}  // namespace content
