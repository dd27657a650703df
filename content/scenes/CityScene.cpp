// The driving scene, for the career levels and free driving alike.
#include "content/city/DrivingHud.h"
#include "content/common/Analytics.h"
#include "content/common/SceneTransitionObject.h"
#include "content/common/Ui.h"
#include "content/scenes/Scenes.h"

namespace content {

void BuildCityScene(engine::Scene& scene) {
  AddAnalytics(scene);
  BuildDrivingHud(AddCanvas(scene));
  AddSceneLoader(scene);
  AddSceneTransition(scene);
}

}  // namespace content
