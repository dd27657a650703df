// The garage: the menus of the later sections are added here, each by its own builder.
#include "content/common/SceneTransitionObject.h"
#include "content/common/Ui.h"
#include "content/scenes/Scenes.h"

namespace content {

void BuildGarageScene(engine::Scene& scene) {
  AddCanvas(scene);
  AddSceneLoader(scene);
  AddSceneTransition(scene);
}

}  // namespace content
