// The garage. Sections are built in creation order (see Scenes.h): the analytics
// reporter first, since components report as they start; the showroom's floor and
// camera; then the menus; the rewards last, so their pop-ups draw above the menus.
#include "content/common/Analytics.h"
#include "content/common/SceneTransitionObject.h"
#include "content/common/Ui.h"
#include "content/common/UiSounds.h"
#include "content/garage/GarageMenus.h"
#include "content/garage/Rewards.h"
#include "content/garage/Showroom.h"
#include "content/scenes/Scenes.h"

namespace content {

void BuildGarageScene(engine::Scene& scene) {
  AddAnalytics(scene);
  BuildShowroom(scene);
  engine::SceneObject& canvas = AddCanvas(scene);
  BuildGarageMenus(scene, canvas);
  BuildGarageRewards(scene, canvas);
  AddPayoutSound(scene);
  AddSceneLoader(scene);
  AddSceneTransition(scene);
}

}  // namespace content
