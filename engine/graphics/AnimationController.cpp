/*
 * Clips sit in a list and triggers in a map from name to clip name, and the two are joined only
 * when a trigger is set. SetTrigger then picks a clip by index and rewinds the clock; Advance
 * moves that clock and ends the clip. The queries and the dump read the index, clock and playing
 * flag that those two leave behind.
 */
#include "engine/graphics/AnimationController.h"

#include <nlohmann/json.hpp>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void AnimationController::AddClip(AnimationClip clip) {
  for (AnimationClip& existing : clips_) {
    if (existing.name == clip.name) {
      // Replaced in its slot, so current_ still points at the clip of this name, even while it
      // plays.
      existing = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

void AnimationController::MapTrigger(std::string trigger, std::string clip) {
  triggers_[std::move(trigger)] = std::move(clip);
}

void AnimationController::SetTrigger(const std::string& trigger) {
  lastTrigger_ = trigger;
  const auto mapped = triggers_.find(trigger);
  if (mapped == triggers_.end()) return;
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name != mapped->second) continue;
    current_ = static_cast<int>(i);
    time_ = 0;
    playing_ = true;
    return;
  }
  Log::Warning("animation trigger '" + trigger + "' on '" + Object().Path() +
               "' names a clip it does not have: '" + mapped->second + "'");
}

const AnimationClip* AnimationController::CurrentClip() const {
  return current_ >= 0 ? &clips_[current_] : nullptr;
}

float AnimationController::NormalizedTime() const {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return 0;
  // A clip without length cannot be divided by: it reads 0 until the next Advance ends it, then 1.
  if (clip->length <= 0) return playing_ ? 0 : 1;
  return std::min(static_cast<float>(time_ / clip->length), 1.0f);
}

void AnimationController::Advance(float delta) {
  if (!playing_) return;
  // playing_ is set only together with current_, so the index is valid here.
  const AnimationClip& clip = clips_[current_];
  time_ += delta;
  // Summed frame steps can land a hair under the length; the tolerance ends the clip on that
  // frame.
  if (time_ < clip.length - kGameTimeTolerance) return;
  // The clip's state is settled before the event goes out, so a trigger set by a handler is not
  // undone here afterwards.
  time_ = clip.length;
  playing_ = false;
  if (clip.endEvent.empty()) return;
  // Copied: a handler may set another trigger, which replaces the clip being ended,
  // or add components to this object.
  const std::string event = clip.endEvent;
  std::vector<Component*> listeners;
  for (const auto& component : Object().Components()) listeners.push_back(component.get());
  for (Component* listener : listeners) {
    // Tested right before each call, as an earlier handler may have destroyed this listener.
    if (!listener->IsCreated() || listener->IsDestroyed()) continue;
    Lifecycle::Call(*listener, "animation event", [&] { listener->OnAnimationEvent(event); });
  }
}

void AnimationController::Describe(nlohmann::json& out) const {
  out["lastTrigger"] = lastTrigger_;
  const AnimationClip* clip = CurrentClip();
  out["clip"] = clip ? clip->name : "";
  out["time"] = time_;
  out["playing"] = playing_;
}

}  // namespace engine
