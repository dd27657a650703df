#pragma once
// The vehicle kit's engine hum: loops the audio source on its object from the car's first
// frame while this component is active and enabled. Disabling it silences the car (the
// garage does, right after placing its models, so they never start their sound).
#include "engine/Component.h"

namespace engine {
class AudioSource;
}

namespace vehicle {

class EngineSound : public engine::Component {
 public:
  void BeforeFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // The audio source on the same object, or nullptr when the car has none.
  engine::AudioSource* Source() const;

 private:
  void StartHum();

  bool started_ = false;
};

}  // namespace vehicle
