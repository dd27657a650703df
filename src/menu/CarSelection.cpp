#include "src/menu/CarSelection.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "kits/vehicle/EngineSound.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

using engine::Preferences;

void CarSelection::OnCreated() {
  _carsData = engine::Assets::LoadAll<CarData>(_carsDataPath);
  if (_carsData.empty()) {
    engine::Log::Error("CarSelection on '" + Object().Path() + "': the asset folder '" +
                       _carsDataPath +
                       "' holds no CarData, so the garage has no car to show; register the "
                       "catalogue's cars before the garage scene loads");
    return;
  }

  Preferences::SetInt(BoughtKeyOf(0), 1);
  if (!Preferences::HasKey(CarIndexKey)) Preferences::SetInt(CarIndexKey, 0);
  _carIndex = RestoredIndex();

  for (CarData* car : _carsData) {
    engine::SceneObject* model = nullptr;
    if (car->Prefab) {
      model = &engine::Instantiate(*car->Prefab, _carsTransform);
    } else {
      // An empty stand-in keeps every later model at its catalogue index.
      engine::Log::Error("CarData '" + car->Name() +
                         "' has no Prefab; its place in the garage stays empty");
      model = &_carsTransform->AddChild(car->Name());
    }
    model->GetTransform().SetPosition(_carsTransform->GetTransform().Position());
    model->SetActive(false);
    if (auto* sound = model->GetComponent<vehicle::EngineSound>()) sound->SetEnabled(false);
    Cars.push_back(model);
  }

  Cars[_carIndex]->SetActive(true);
  _maxCarIndex = static_cast<int>(Cars.size()) - 1;
  MenuUIEvents::SendOnSwitchingCar(*_carsData[_carIndex]);
  // A copy: a listener may add another while the list is walked.
  const std::vector<CarsLoaded> listeners = OnCarsLoaded;
  for (const CarsLoaded& listener : listeners) listener();
  // RestoredIndex only ever gives an owned car, so the restored car is the player's own.
  MenuUIEvents::SendOnEndChoosingCar();
}

// Browsing stores every index shown, owned or not, and a store can outlive cars removed
// from the catalogue. Loading never presents such a car as the player's own: the play
// button, which subscribes only before its first frame, would let it be driven.
int CarSelection::RestoredIndex() const {
  const int stored = Preferences::GetInt(CarIndexKey, 0);
  const int count = static_cast<int>(_carsData.size());
  int restored = stored;
  if (stored < 0 || stored >= count) {
    engine::Log::Warning("CarSelection: the saved CarIndex " + std::to_string(stored) +
                         " names no car of the " + std::to_string(count) +
                         " in the catalogue; showing car 0");
    restored = 0;
  } else if (!IsBought(stored)) {
    engine::Log::Info("CarSelection: the saved car " + std::to_string(stored) +
                      " is not owned; showing car 0");
    restored = 0;
  }
  if (restored != stored) Preferences::SetInt(CarIndexKey, restored);
  return restored;
}

void CarSelection::SelectLeft() {
  SetCarIndex(_carIndex - 1, true);
}

void CarSelection::SelectRight() {
  SetCarIndex(_carIndex + 1, true);
}

void CarSelection::UpdateIndex() {
  SetCarIndex(Preferences::GetInt(CarIndexKey, 0), true);
}

void CarSelection::SetCarIndex(int value, bool save) {
  if (Cars.empty()) return;
  if (value > _maxCarIndex)
    _carIndex = 0;
  else if (value < 0)
    _carIndex = _maxCarIndex;
  else
    _carIndex = value;

  MenuUIEvents::SendOnSwitchingCar(*_carsData[_carIndex]);
  if (IsBought(_carIndex))
    MenuUIEvents::SendOnEndChoosingCar();
  else
    MenuUIEvents::SendOnChoosingCar();
  if (save) Preferences::SetInt(CarIndexKey, _carIndex);
  ShowOnly(_carIndex);
}

void CarSelection::ShowOnly(int index) {
  for (engine::SceneObject* car : Cars) car->SetActive(false);
  Cars[index]->SetActive(true);
}

const CarData* CarSelection::ShownCar() const {
  return _carsData.empty() ? nullptr : _carsData[_carIndex];
}

std::string CarSelection::BoughtKeyOf(int index) {
  return BoughtKey + std::to_string(index);
}

bool CarSelection::IsBought(int index) {
  return Preferences::GetInt(BoughtKeyOf(index), 0) == 1;
}

void CarSelection::Describe(nlohmann::json& out) const {
  out["carIndex"] = _carIndex;
  out["cars"] = static_cast<int>(Cars.size());
}

}  // namespace Korvane::Menu
