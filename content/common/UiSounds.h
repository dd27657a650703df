#pragma once
// The UI's sounds, heard alike wherever the camera is: a click for every button that the
// helpers of Ui.h make, and a coin for every payout into the wallet. Their audio sources
// sit under the scene root "UiSounds", which stays active, so a button that hides itself
// when clicked is still heard.
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/graphics/AudioSource.h"

namespace content {

// The scene's click, made the first time a button asks for it.
engine::AudioSource& ClickSoundOf(engine::Scene& scene);

// A coin that plays for every payout (dollars added to the wallet).
void AddPayoutSound(engine::Scene& scene);

// Plays the audio source on its object whenever dollars are added to the wallet.
class PayoutSound : public engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Paid(int dollars);
};

}  // namespace content
