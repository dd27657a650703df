/*
 * Builds the parking-sensor readout at the lower right of the canvas: a small car shape with three
 * arcs and a text label at each end. The widgets are created under one group, and pointers to them
 * are handed to the ParkingSensors component on that group, so they must live as long as it does.
 */
#include "content/city/SensorHud.h"

#include "content/common/Ui.h"
#include "kits/vehicle/ParkingSensors.h"

namespace content {
namespace {

constexpr float kColumn = -95;  // from the right edge
constexpr float kMiddle = 430;  // from the bottom: the car between the two readouts

// The arcs of one end, outermost first; `side` 1 above the car, -1 below it.
std::vector<engine::Image*> AddArcs(engine::SceneObject& group, const std::string& name,
                                    float side) {
  // Width and distance shrink together towards the car: widths 120, 100 and 80, at heights 505,
  // 491 and 477 in front and 355, 369 and 383 behind.
  std::vector<engine::Image*> arcs;
  for (int arc = 0; arc < 3; ++arc) {
    const float width = 120.0f - 20 * arc;
    const float height = kMiddle + side * (75.0f - 14 * arc);
    engine::Image& image = AddPanel(group, name + "Arc" + std::to_string(arc + 1),
                                    At({1, 0}, {kColumn, height}, {width, 14}), colors::kText,
                                    side > 0 ? "arc-up" : "arc-down");
    // Keeps the arcs from catching pointer input.
    image.raycastTarget = false;
    arcs.push_back(&image);
  }
  return arcs;
}

// Starts empty and sits between the car and the innermost arc, at height 460 in front and 400
// behind.
engine::Label& AddGap(engine::SceneObject& group, const std::string& name, float side) {
  return AddLabel(group, name, At({1, 0}, {kColumn, kMiddle + side * 30}, {150, 30}), "", 26);
}

}  // namespace

void BuildSensorHud(engine::SceneObject& canvas) {
  engine::SceneObject& group = AddUiObject(canvas, "ParkingSensors", Fill());
  auto& sensors = group.AddComponent<vehicle::ParkingSensors>();
  sensors.front.arcs = AddArcs(group, "FrontSensor", 1);
  sensors.front.label = &AddGap(group, "FrontSensor", 1);
  AddPanel(group, "SensorCar", At({1, 0}, {kColumn, kMiddle}, {22, 34}), {0.8f, 0.82f, 0.86f, 0.9f})
      .raycastTarget = false;
  sensors.rear.label = &AddGap(group, "RearSensor", -1);
  sensors.rear.arcs = AddArcs(group, "RearSensor", -1);
}

}  // namespace content
