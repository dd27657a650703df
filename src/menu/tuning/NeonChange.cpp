/*
 * Gives ColorShop its view of the neon: the colour of the projector's material, and the notice
 * that the neon window opened.
 */
#include "src/menu/tuning/NeonChange.h"

#include "engine/graphics/Projector.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/tuning/CarParts.h"

namespace Korvane::Menu {

engine::Projector* NeonChange::GetCarBodyRenderer() const {
  return NeonProjectorOf(ShownCar());
}

std::optional<engine::Color> NeonChange::ShownCarColor() const {
  const engine::Projector* neon = GetCarBodyRenderer();
  // A car without the projector reports no colour, so LoadColor leaves the sliders alone.
  if (!neon) return std::nullopt;
  return neon->material.color;
}

void NeonChange::SendWindowActivated() {
  TuningWindowsEvents::SendOnNeonWindowActivated();
}

}  // namespace Korvane::Menu
