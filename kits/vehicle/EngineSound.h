#pragma once
// The vehicle kit's engine hum: loops the audio source on its object from the car's first
// frame while this component is active and enabled, its pitch and volume rising with the
// car's speed (the front-end plays them). Disabling it silences the car (the garage does,
// right after placing its models, so they never start their sound).
#include "engine/Component.h"
#include "engine/KeptLookup.h"

namespace engine {
class AudioSource;
}

namespace vehicle {

class CarController;

class EngineSound : public engine::Component {
 public:
  float idlePitch = 0.8f;  // at a standstill
  float topPitch = 2.0f;   // at the car's top speed
  float idleVolume = 0.45f;
  float topVolume = 1.0f;

  void BeforeFirstFrame() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  // The audio source on the same object, or nullptr when the car has none.
  engine::AudioSource* Source() const;

 private:
  void StartHum();

  bool started_ = false;
  // Asked every frame.
  mutable engine::KeptLookup<engine::AudioSource> source_;
  engine::KeptLookup<CarController> controller_;
};

}  // namespace vehicle
