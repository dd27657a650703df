/*
 * Each frame takes the level manager's target and car, measures the fit with FitInBay, and turns
 * it into edge colours and a hint. The edges are coloured in whatever state the level is, while
 * the hint needs a running level. HintFor depends only on its arguments.
 */
#include "kits/vehicle/level/BayFeedback.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/level/BayFit.h"
#include "kits/vehicle/level/LevelManager.h"
#include "kits/vehicle/level/ParkingArea.h"

namespace vehicle {
namespace {

void Paint(engine::MeshRenderer* edge, const engine::Color& color) {
  if (edge && !edge->materials.empty()) edge->materials.front().color = color;
}

}  // namespace

void BayEdges::Show(const BayFit* fit) {
  // The inside flags alone are not enough: a car far behind the bay is not beyond its front edge,
  // so insideFront stays true for it.
  const bool on = fit && fit->overlaps;
  Paint(front, on && fit->insideFront ? inside : open);
  Paint(back, on && fit->insideBack ? inside : open);
  Paint(left, on && fit->insideLeft ? inside : open);
  Paint(right, on && fit->insideRight ? inside : open);
}

std::string BayFeedback::HintFor(const BayFit& fit, bool tooFast) {
  if (!fit.overlaps) return "";
  if (fit.Inside()) return tooFast ? "HOLD STILL" : "";
  if (fit.frontOut) return "FRONT OUT";
  if (fit.rearOut) return "REAR OUT";
  if (fit.leftOut) return "LEFT SIDE OUT";
  if (fit.rightOut) return "RIGHT SIDE OUT";
  return "";
}

void BayFeedback::OnFrame() {
  const ParkingArea* target = manager_.Target();
  const CarController* car = manager_.Car();
  BayEdges* edges = target ? edges_.Of(target->Object()) : nullptr;
  const engine::BoxCollider* box = car ? box_.Of(car->Object()) : nullptr;
  std::string hint;
  if (target && box) {
    const BayFit fit = FitInBay(*target, *box);
    if (edges) edges->Show(&fit);
    const engine::Rigidbody* body = body_.Of(car->Object());
    // The limit matches the level manager's: exactly restSpeed is still too fast, and a car
    // without a body counts as at rest.
    const bool tooFast = body && glm::length(body->Velocity()) >= target->restSpeed;
    if (manager_.GetState() == LevelManager::State::Running) hint = HintFor(fit, tooFast);
  } else if (edges) {
    edges->Show(nullptr);
  }
  // The edges are done by now, so they are coloured even without a label.
  if (!hintLabel) return;
  hintLabel->text = hint;
  hintLabel->Object().SetActive(!hint.empty());
}

}  // namespace vehicle
