#pragma once
// The garage's car catalogue: loads every car of the data folder, makes one showroom
// model of each under the anchor, shows one at a time, steps through them and tells the
// menus whether the shown car is owned. A car's index here keys everything saved per car.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "src/core/CarData.h"

namespace Korvane::Menu {

class CarSelection : public engine::Component {
 public:
  static constexpr const char* CarIndexKey = "CarIndex";
  static constexpr const char* BoughtKey = "BoughtCar";

  using CarsLoaded = std::function<void()>;

  // `carsTransform`: the anchor under which the car models are made and stand.
  explicit CarSelection(engine::SceneObject& carsTransform,
                        std::string carsDataPath = "Data/Shop/Cars")
      : _carsTransform(&carsTransform), _carsDataPath(std::move(carsDataPath)) {}

  void OnCreated() override;

  void SelectLeft();
  void SelectRight();
  // Shows the car at `value` after wrapping (past the end gives car 0, below 0 the last
  // car) and stores the index when `save`.
  void SetCarIndex(int value, bool save);
  void UpdateIndex();
  int GetCarIndex() const { return _carIndex; }

  // The catalogue in folder order, and the shown car's data (nullptr with no cars).
  const std::vector<CarData*>& CarsData() const { return _carsData; }
  const CarData* ShownCar() const;

  // The ownership key of car `index`, "BoughtCar3" for car 3.
  static std::string BoughtKeyOf(int index);
  static bool IsBought(int index);

  void Describe(nlohmann::json& out) const override;

  // One showroom model per car, in catalogue order; exactly one is active.
  std::vector<engine::SceneObject*> Cars;
  // Raised once loading has finished.
  std::vector<CarsLoaded> OnCarsLoaded;

 private:
  int RestoredIndex() const;
  void ShowOnly(int index);

  engine::SceneObject* _carsTransform;
  std::string _carsDataPath;
  std::vector<CarData*> _carsData;
  int _carIndex = 0;
  int _maxCarIndex = -1;
};

}  // namespace Korvane::Menu
