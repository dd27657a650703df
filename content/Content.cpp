/*
 * Registers the cars, then ties three scene names to their build functions; "GameInitializer" has
 * to stay equal to kFirstScene.
 */
#include "content/Content.h"

#include "content/cars/Cars.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneManager.h"

namespace content {

void RegisterContent() {
  RegisterCars();
  engine::SceneManager::Register("GameInitializer", BuildGameInitializerScene);
  engine::SceneManager::Register("Garage", BuildGarageScene);
  engine::SceneManager::Register("City", BuildCityScene);
}

}  // namespace content
