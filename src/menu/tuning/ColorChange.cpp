/*
 * Gives ColorShop its view of the body paint: the colour read from the body renderer's material,
 * and the notice that the paint window opened.
 */
#include "src/menu/tuning/ColorChange.h"

#include "engine/graphics/MeshRenderer.h"
#include "src/core/TuningWindowsEvents.h"
#include "src/menu/tuning/CarParts.h"

namespace Korvane::Menu {

engine::MeshRenderer* ColorChange::GetCarBodyRenderer() const {
  return BodyRendererOf(ShownCar());
}

std::optional<engine::Color> ColorChange::ShownCarColor() const {
  const engine::MeshRenderer* renderer = GetCarBodyRenderer();
  // GetMaterial needs a material to return; with nullopt LoadColor leaves the sliders as they are.
  if (!renderer || renderer->materials.empty()) return std::nullopt;
  return renderer->GetMaterial().color;
}

void ColorChange::SendWindowActivated() {
  TuningWindowsEvents::SendOnColorWindowActivated();
}

}  // namespace Korvane::Menu
