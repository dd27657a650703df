#include "kits/vehicle/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/graphics/AudioSource.h"
#include "kits/vehicle/CarController.h"

namespace vehicle {

void EngineSound::BeforeFirstFrame() {
  started_ = true;
  StartHum();
}

// Enabling again after the first frame resumes the hum; before it, the first frame
// starts it, so a model silenced right after it was placed never makes a sound.
void EngineSound::OnEnabled() {
  if (started_) StartHum();
}

void EngineSound::StartHum() {
  engine::AudioSource* source = Source();
  if (!source) {
    engine::Log::Warning("EngineSound on '" + Object().Path() +
                         "' has no AudioSource on its object; the car stays silent");
    return;
  }
  source->loop = true;
  source->Play();
}

void EngineSound::OnFrame() {
  engine::AudioSource* source = Source();
  const CarController* controller = controller_.Of(Object());
  if (!source || !controller) return;
  // The square root lifts the low speeds a car spends its time at when parking: 30 km/h
  // of a 200 km/h car is already two fifths of the way up, so the rise is heard.
  const float share =
      controller->topSpeed > 0
          ? std::sqrt(std::clamp(std::abs(controller->Speed()) / controller->topSpeed, 0.0f, 1.0f))
          : 0.0f;
  source->pitch = idlePitch + (topPitch - idlePitch) * share;
  source->volume = idleVolume + (topVolume - idleVolume) * share;
}

void EngineSound::OnDisabled() {
  if (engine::AudioSource* source = Source()) source->Stop();
}

engine::AudioSource* EngineSound::Source() const {
  return source_.Of(Object());
}

}  // namespace vehicle
