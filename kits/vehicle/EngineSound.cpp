#include "kits/vehicle/EngineSound.h"

#include "engine/Log.h"
#include "engine/graphics/AudioSource.h"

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

void EngineSound::OnDisabled() {
  if (engine::AudioSource* source = Source()) source->Stop();
}

engine::AudioSource* EngineSound::Source() const {
  return GetComponent<engine::AudioSource>();
}

}  // namespace vehicle
