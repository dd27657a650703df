#pragma once
// Gives one car model the look bought for its car: paint and neon as it starts, rims,
// stance, camber and tint a tenth of a second later (a tenth of a second after it is next
// shown, if it was hidden before then). In the garage it also follows the
// tuning shops live: when a shop's window opens, the model joins that shop's preview
// event (once), and applies every preview meant for its own car index. It writes only
// the car's factory paint ("DH", "DS", "DV"), which the paint shop falls back to.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "src/core/Channel.h"

namespace engine {
class MeshRenderer;
class Projector;
}  // namespace engine

class CarLoad : public engine::Component {
 public:
  static constexpr const char* H = "H";
  static constexpr const char* S = "S";
  static constexpr const char* V = "V";
  static constexpr const char* CollapseKey = "Collapse";
  static constexpr const char* CamberKey = "Camber";
  static constexpr const char* WheelKey = "Wheel";
  static constexpr const char* GlassKey = "Glass";
  // Degrees of wheel roll per unit of camber.
  static constexpr float CamberDegrees = -30;

  // `index`: the car's position in the catalogue and in the folder the driving scene
  // spawns cars from.
  explicit CarLoad(int index) : _index(index) {}

  void BeforeFirstFrame() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  // Child 0, then its child 0: looked up anew on each call.
  engine::MeshRenderer* GetCarBodyRenderer() const;

  int Index() const { return _index; }
  void Describe(nlohmann::json& out) const override;

 private:
  void UpdateColor(float h, float s, float v, int index);
  void UpdateNeon(float h, float s, float v, int index);
  void UpdateWheel(int wheelIndex, int index);
  void UpdateGlass(float amount, int index);
  void UpdateCollapse(float amount, float camber, int index);

  void ColorWindowActivated();
  void RimsWindowActivated();
  void CollapseWindowActivated();
  void NeonWindowActivated();
  void GlassWindowActivated();
  template <class Shop, class... Args>
  void Join(Korvane::Channel<Args...> Shop::*event, void (CarLoad::*apply)(Args...));

  engine::Routine SetUp();

  int _index;
  engine::MeshRenderer* _renderer = nullptr;
  engine::MeshRenderer* _glass = nullptr;
  engine::Projector* _neon = nullptr;
  engine::SceneObject* _body = nullptr;
  std::array<engine::SceneObject*, 4> _wheelParents{};
  engine::Vec3 _startBody{0, 0, 0};
  // Set from the start of the set-up routine until it has applied the look.
  bool _setUpPending = false;
  // The shop events this model joined, left again when it is destroyed.
  std::vector<Korvane::ChannelBase*> _joined;
};
