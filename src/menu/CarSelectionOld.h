#pragma once
// The older car selector, kept beside the catalogue: steps through the car templates of
// a folder with no prices, ownership or notifications, saving the index at every step.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Korvane::Menu {

class CarSelectionOld : public engine::Component {
 public:
  static constexpr const char* CarIndexKey = "CarIndex";

  // `carsTransform`: the anchor under which the car models are made and stand.
  explicit CarSelectionOld(engine::SceneObject& carsTransform,
                           std::string carPrefabsFolderName = "Prefabs/Cars")
      : _carsTransform(&carsTransform), _carPrefabsFolderName(std::move(carPrefabsFolderName)) {}

  void OnCreated() override;

  void SelectRight();
  void SelectLeft();
  void AdjustCarIndex(int amount);

  int CarIndex() const { return _carIndex; }
  const std::vector<engine::SceneObject*>& CarModels() const { return _cars; }

 private:
  void ShowOnly(int index);

  engine::SceneObject* _carsTransform;
  std::string _carPrefabsFolderName;
  std::vector<engine::SceneObject*> _cars;
  int _carIndex = 0;
  int _maxCarIndex = -1;
};

}  // namespace Korvane::Menu
