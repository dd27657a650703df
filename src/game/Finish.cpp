/*
 * Shows the finish window and cuts the engine when a car enters the trigger; colliders without a
 * car controller are ignored.
 */
#include "src/game/Finish.h"

#include "engine/physics/Collider.h"
#include "kits/vehicle/CarController.h"

namespace Korvane::Game {

void Finish::OnTriggerEntered(engine::Collider& other) {
  auto* car = other.GetComponent<vehicle::CarController>();
  if (!car) return;
  // Entering again repeats both steps with the same values, so no "already finished" flag is kept.
  _finishWindow->SetActive(true);
  car->enginePower = 0;
}

}  // namespace Korvane::Game
