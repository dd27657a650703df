#pragma once
// Moves a scene object's world position or turns its world rotation over a duration of
// game time, so a headless run repeats exactly. Any number of tweens may drive one object
// at once: each frame they are applied in the order they were started, so the latest
// write wins. A tween lives in a Tweens component on its object and ends with it; a
// tween's completion callback runs in the frame it reaches its end, after its last write.
//
//   Tween::Move(camera, station.Position, 2);
//   Tween::Rotate(camera, QuatFromEuler(station.Rotation), 2, {.onComplete = [&] { ... }});
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenSettings {
  Ease ease = kDefaultEase;
  std::function<void()> onComplete = nullptr;
};

class Tween {
 public:
  Tween() = delete;
  // From where the object is now to `target`, in `seconds` (0 ends in the next frame).
  static void Move(SceneObject& object, Vec3 target, float seconds, TweenSettings settings = {});
  // Along the shortest rotation from the object's rotation now to `target`.
  static void Rotate(SceneObject& object, Quat target, float seconds, TweenSettings settings = {});
};

// The running tweens of one object. Added by Tween on first use; the frame loop advances
// it while its object is active in hierarchy.
class Tweens : public Component {
 public:
  int Running() const { return static_cast<int>(running_.size()); }
  // Applies every tween at the current game time, then runs the callbacks of those that
  // ended. Tweens started by a callback begin with the next advance.
  void Advance();

  void Describe(nlohmann::json& out) const override;

 private:
  friend class Tween;
  enum class Kind { Move, Rotate };
  struct Active {
    Kind kind;
    Vec3 fromPosition, toPosition;
    Quat fromRotation, toRotation;
    double startTime;
    float seconds;
    TweenSettings settings;
  };

  void Start(Active tween);

  std::vector<Active> running_;
};

}  // namespace engine
