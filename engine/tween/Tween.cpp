/*
 * Starting a tween records its start pose, end pose and start time in the object's Tweens
 * component. AdvanceTweens then has the components found in the scene recompute their pose from
 * the elapsed game time, so no rounding error builds up from frame to frame.
 */
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/FrameSystems.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

// The first tween of an object creates the component; later ones share it, which gives them a
// common order.
Tweens& TweensOf(SceneObject& object) {
  if (Tweens* tweens = object.GetComponent<Tweens>()) return *tweens;
  return object.AddComponent<Tweens>();
}

}  // namespace

void Tween::Move(SceneObject& object, Vec3 target, float seconds, TweenSettings settings) {
  const Vec3 from = object.GetTransform().Position();
  TweensOf(object).Start(
      {Tweens::Kind::Move, from, target, {}, {}, Time::Now(), seconds, std::move(settings)});
}

void Tween::Rotate(SceneObject& object, Quat target, float seconds, TweenSettings settings) {
  Quat from = object.GetTransform().Rotation();
  // q and -q are the same rotation; starting from the one nearer the target makes the
  // interpolation take the short way round.
  if (glm::dot(from, target) < 0) from = -from;
  TweensOf(object).Start({Tweens::Kind::Rotate,
                          {},
                          {},
                          from,
                          glm::normalize(target),
                          Time::Now(),
                          seconds,
                          std::move(settings)});
}

void Tweens::Start(Active tween) {
  running_.push_back(std::move(tween));
}

void Tweens::Advance() {
  Transform& transform = GetTransform();
  std::vector<std::function<void()>> completed;
  // Finished tweens drop out as the list is walked. Their callbacks wait until the walk is over,
  // because one that starts a tween pushes into running_, which must not grow while it is being
  // erased from.
  std::erase_if(running_, [&](Active& tween) {
    const double elapsed = Time::Now() - tween.startTime;
    // With seconds at 0 this already holds on the first advance, so the division below is skipped.
    const bool done = elapsed >= tween.seconds - kGameTimeTolerance;
    const float progress = done ? 1.0f : static_cast<float>(elapsed / tween.seconds);
    const float share = Evaluate(tween.settings.ease, progress);
    if (tween.kind == Kind::Move)
      transform.SetPosition(glm::mix(tween.fromPosition, tween.toPosition, share));
    else
      transform.SetRotation(glm::slerp(tween.fromRotation, tween.toRotation, share));
    // Moved out because the tween is erased once this returns true.
    if (done && tween.settings.onComplete)
      completed.push_back(std::move(tween.settings.onComplete));
    return done;
  });
  for (auto& callback : completed) Lifecycle::Call(*this, "tween completion", callback);
}

void Tweens::Describe(nlohmann::json& out) const {
  Component::Describe(out);
  out["running"] = Running();
}

void AdvanceTweens(Scene& scene) {
  // One vector for every frame, so a steady frame does not allocate.
  static std::vector<Tweens*> all;
  scene.FindComponents(all);
  for (Tweens* tweens : all) tweens->Advance();
}

}  // namespace engine
