/*
 * Turns the gap reported by the scene's parking sensors into two sounds a frame, a looping tone
 * and a short pip, of which at most one plays. Both are handed on even while silent, each keyed by
 * the address of its own counter, so the object must stay in place between frames.
 */
#include "app/audio/SensorBeeps.h"

#include <algorithm>

#include "app/audio/ClipSynth.h"
#include "engine/Scene.h"
#include "kits/vehicle/ParkingSensors.h"

namespace app::audio {

float BeepInterval(float gap, float range) {
  // With a range of 1.5 m, a gap of 0.9 m gives a share of 0.6 / 1.2 = 0.5 and so 0.46 s. The
  // floor under the divisor covers a range no longer than kSteadyGap.
  const float share =
      std::clamp((gap - kSteadyGap) / std::max(range - kSteadyGap, 1e-3f), 0.0f, 1.0f);
  return kFastestBeep + (kSlowestBeep - kFastestBeep) * share;
}

void SensorBeeps::Collect(engine::Scene& scene, double now, std::vector<Sound>& sounds) {
  const auto* sensors = scene.FindComponent<vehicle::ParkingSensors>();
  const auto gap = sensors && sensors->IsActiveAndEnabled() ? sensors->SoundingGap() : std::nullopt;
  const bool steady = gap && *gap < kSteadyGap;
  // Counted only on the change into the steady zone, since a new count each frame would keep
  // restarting the tone.
  if (steady && !toneOn_) ++tones_;
  toneOn_ = steady;
  sounds.push_back({.key = &tones_,
                    .clip = kSensorToneClip,
                    .length = kSensorToneLength,
                    .plays = tones_,
                    .playing = steady,
                    .loop = true,
                    .volume = 0.5f});
  // The wait is worked out afresh each frame, so a closing gap also shortens one already under
  // way.
  if (gap && !steady && now - lastBeep_ >= BeepInterval(*gap, sensors->range)) {
    lastBeep_ = now;
    ++beeps_;
  }
  // Named while a pip plays, so the next one starts it again.
  const bool beeping = gap && !steady && now - lastBeep_ < kSensorBeepLength;
  sounds.push_back({.key = &beeps_,
                    .clip = kSensorBeepClip,
                    .length = kSensorBeepLength,
                    .plays = beeps_,
                    .playing = beeping,
                    .volume = 0.5f});
}

}  // namespace app::audio
