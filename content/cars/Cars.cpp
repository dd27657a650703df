/*
 * Fills the two asset folders from kCarSpecs, giving each row a template that runs BuildCar and a
 * shop entry pointing at it.
 */
#include "content/cars/Cars.h"

#include <memory>
#include <string>

#include "content/cars/CarTemplate.h"
#include "engine/Assets.h"
#include "src/core/CarData.h"

namespace content {

// Folders yield assets sorted by name, and "Car10" would sort before "Car2".
static_assert(kCarSpecs.size() <= 10, "name the cars so that sorting keeps catalogue order");

void RegisterCars() {
  for (size_t i = 0; i < kCarSpecs.size(); ++i) {
    const CarSpec spec = kCarSpecs[i];
    const int index = static_cast<int>(i);
    const std::string name = "Car" + std::to_string(i);
    // The lambda keeps its own copies of spec and index, since it can run after this loop has
    // ended.
    auto prefab = std::make_shared<engine::Template>(
        name, [spec, index](engine::SceneObject& root) { BuildCar(root, spec, index); });
    engine::Assets::Add(kCarsPrefabFolder, prefab);
    // CarData receives a bare pointer, which does not keep the template alive.
    engine::Assets::Add(kCarsDataFolder,
                        std::make_shared<Korvane::Menu::CarData>(name, prefab.get(), spec.price));
  }
}

}  // namespace content
