#pragma once
// Plays an audio source each time the button on its object is clicked. The source may sit
// on another object of the scene, one that stays active, so a button that hides itself
// (or the panel it is on) when clicked is still heard.
#include "engine/Component.h"

namespace engine {

class AudioSource;
class Button;

class ClickSound : public Component {
 public:
  // `source` must outlive this component: an object of the same scene that is not
  // destroyed before it.
  explicit ClickSound(AudioSource* source = nullptr) : source(source) {}

  AudioSource* source;

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Button* button_ = nullptr;
  int listener_ = 0;
};

}  // namespace engine
