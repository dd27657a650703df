#pragma once
// What the bay tells the player while the level runs:
// - BayEdges, on the bay: its four edge lines, each white while the car crosses it or is
//   outside it, green once the car stands on the bay wholly inside that edge.
// - BayFeedback, beside the level manager: colours the level's bay edges, and writes the
//   hint label while the car overlaps the bay but is not inside ("FRONT OUT", "REAR OUT",
//   "LEFT SIDE OUT", "RIGHT SIDE OUT": the car's own, the first that applies) and while it
//   is inside but too fast to count ("HOLD STILL"); the label hides otherwise.
// Neither changes the pass rule, which stays the level manager's.
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/KeptLookup.h"

namespace engine {
class BoxCollider;
class Label;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class LevelManager;
struct BayFit;

class BayEdges : public engine::Component {
 public:
  engine::MeshRenderer* front = nullptr;
  engine::MeshRenderer* back = nullptr;
  engine::MeshRenderer* left = nullptr;
  engine::MeshRenderer* right = nullptr;
  engine::Color open{0.95f, 0.95f, 0.92f, 1};
  engine::Color inside{0.20f, 0.85f, 0.30f, 1};

  // All white when there is no fit (no car).
  void Show(const BayFit* fit);
};

class BayFeedback : public engine::Component {
 public:
  engine::Label* hintLabel = nullptr;

  explicit BayFeedback(LevelManager& manager) : manager_(manager) {}

  void OnFrame() override;

  // The hint for a fit; "" for none.
  static std::string HintFor(const BayFit& fit, bool tooFast);

 private:
  LevelManager& manager_;
  // Asked every frame, of the bay and of the car.
  engine::KeptLookup<BayEdges> edges_;
  engine::KeptLookup<engine::BoxCollider> box_;
  engine::KeptLookup<engine::Rigidbody> body_;
};

}  // namespace vehicle
