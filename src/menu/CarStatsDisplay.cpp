/*
 * Feeds the three sliders from the template of whichever car is shown. Updates come by two paths
 * that end in UpdateSliders: the switching event, and one direct look at the catalogue before the
 * first frame. Taking both is harmless, as the same car sets the same values.
 */
#include "src/menu/CarStatsDisplay.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "kits/vehicle/CarController.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/CarSelection.h"

namespace Korvane::Menu {

void CarStatsDisplay::OnCreated() {
  MenuUIEvents::OnSwitchingCar.Subscribe(this, &CarStatsDisplay::UpdateSliders);
  // Fixed maxima keep cars comparable: a top speed of 250 is set against 1000 whichever car is
  // shown.
  _speedSlider->SetMaxValue(SpeedMaximum);
  _handlingSlider->SetMaxValue(HandlingMaximum);
  _offroadSlider->SetMaxValue(OffroadMaximum);
}

// The catalogue may have announced its first car before this display subscribed.
void CarStatsDisplay::BeforeFirstFrame() {
  auto* catalogue = Object().GetScene()->FindComponent<CarSelection>();
  if (!catalogue) {
    engine::Log::Warning("CarStatsDisplay on '" + Object().Path() +
                         "' finds no CarSelection in its scene; the sliders stay as they are");
    return;
  }
  // An empty catalogue gives null here, and the sliders are left alone.
  if (const CarData* car = catalogue->ShownCar()) UpdateSliders(*car);
}

void CarStatsDisplay::OnDestroyed() {
  MenuUIEvents::OnSwitchingCar.Unsubscribe(this, &CarStatsDisplay::UpdateSliders);
}

void CarStatsDisplay::UpdateSliders(const CarData& car) {
  // Each lookup tolerates a missing step before it: no Prefab zeroes all three sliders, while a
  // template lacking just the body zeroes only the offroad one.
  const engine::SceneObject* model = car.Prefab ? &car.Prefab->Root() : nullptr;
  const auto* controller = model ? model->GetComponent<vehicle::CarController>() : nullptr;
  const auto* body = model ? model->GetComponent<engine::Rigidbody>() : nullptr;
  if (!controller || !body)
    engine::Log::Warning("CarStatsDisplay: car '" + car.Name() +
                         "' lacks a car controller or a physics body on its template; its "
                         "missing stats show as 0");
  _speedSlider->SetValue(controller ? controller->topSpeed : 0);
  _handlingSlider->SetValue(controller ? controller->enginePower : 0);
  _offroadSlider->SetValue(body ? body->mass : 0);
}

}  // namespace Korvane::Menu
