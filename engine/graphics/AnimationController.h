#pragma once
// Plays one clip at a time, started by named triggers. The frame loop advances it after
// the routines (AdvanceAnimations); a clip that reaches its length stops on its last
// pose and raises its end event. The front-end reads the clip and its normalised time
// to draw the effect (a scene fading to black over its closing clip).
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/graphics/AnimationClip.h"

namespace engine {

class AnimationController : public Component {
 public:
  void AddClip(AnimationClip clip);
  // Setting `trigger` starts the clip named `clip`.
  void MapTrigger(std::string trigger, std::string clip);

  // Records the trigger and starts its clip from 0, replacing the one playing. A
  // trigger with no clip is recorded and plays nothing.
  void SetTrigger(const std::string& trigger);
  const std::string& LastTrigger() const { return lastTrigger_; }

  // The clip started last, playing or ended; nullptr before any.
  const AnimationClip* CurrentClip() const;
  float ClipTime() const { return static_cast<float>(time_); }
  // ClipTime over the clip's length, 0..1; 1 once a clip has ended, 0 before any.
  float NormalizedTime() const;
  bool IsPlaying() const { return playing_; }

  // Moves the playing clip on by `delta` seconds; on reaching its length it stops and
  // its end event goes to every component of this object.
  void Advance(float delta);

  void Describe(nlohmann::json& out) const override;

 private:
  std::vector<AnimationClip> clips_;
  std::map<std::string, std::string> triggers_;
  std::string lastTrigger_;
  int current_ = -1;  // index into clips_
  double time_ = 0;   // summed in double, like game time, so frame counts stay exact
  bool playing_ = false;
};

}  // namespace engine
