/*
 * Builds one hidden model for each template that has a car controller, then shows the one at the
 * saved index. Each later step wraps the index, stores it and switches the visible model. The
 * preference key is the same string that CarSelection uses, so both selectors read and write one
 * stored index.
 */
#include "src/menu/CarSelectionOld.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/EngineSound.h"

namespace Korvane::Menu {

using engine::Preferences;

void CarSelectionOld::OnCreated() {
  for (const engine::Template* car :
       engine::Assets::LoadAll<engine::Template>(_carPrefabsFolderName)) {
    // Skipped templates leave no gap: in a folder of car, prop, car, the second car gets index 1.
    if (!car->Root().GetComponent<vehicle::CarController>()) continue;
    engine::SceneObject& model = engine::Instantiate(*car, _carsTransform);
    model.GetTransform().SetPosition(_carsTransform->GetTransform().Position());
    model.SetActive(false);
    if (auto* sound = model.GetComponent<vehicle::EngineSound>()) sound->SetEnabled(false);
    _cars.push_back(&model);
  }
  // This is -1 when nothing was loaded; the empty check in AdjustCarIndex keeps it from being used
  // as an index.
  _maxCarIndex = static_cast<int>(_cars.size()) - 1;
  if (_cars.empty()) {
    engine::Log::Error("CarSelectionOld on '" + Object().Path() + "': the asset folder '" +
                       _carPrefabsFolderName +
                       "' holds no car template with a car controller, so there is no car to "
                       "show; register the car templates before the scene loads");
    return;
  }

  _carIndex = Preferences::HasKey(CarIndexKey) ? Preferences::GetInt(CarIndexKey, 0) : 0;
  // A store can outlive cars removed from the folder.
  if (_carIndex < 0 || _carIndex > _maxCarIndex) {
    engine::Log::Warning("CarSelectionOld: the saved CarIndex " + std::to_string(_carIndex) +
                         " names no car of the " + std::to_string(_cars.size()) +
                         " in the folder; showing car 0");
    // Only the index in memory is corrected; the store keeps the old number until the next step
    // saves.
    _carIndex = 0;
  }
  _cars[_carIndex]->SetActive(true);
}

void CarSelectionOld::SelectRight() {
  AdjustCarIndex(1);
}

void CarSelectionOld::SelectLeft() {
  AdjustCarIndex(-1);
}

// With three cars, a step right from 2 gives 3 and wraps to 0, and a step left from 0 wraps to 2.
// Larger overshoots land on the same ends, with no remainder carried over.
void CarSelectionOld::AdjustCarIndex(int amount) {
  if (_cars.empty()) return;
  _carIndex += amount;
  if (_carIndex > _maxCarIndex)
    _carIndex = 0;
  else if (_carIndex < 0)
    _carIndex = _maxCarIndex;
  Preferences::SetInt(CarIndexKey, _carIndex);
  ShowOnly(_carIndex);
}

void CarSelectionOld::ShowOnly(int index) {
  for (engine::SceneObject* car : _cars) car->SetActive(false);
  _cars[index]->SetActive(true);
}

}  // namespace Korvane::Menu
