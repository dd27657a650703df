#include "content/common/UiSounds.h"

#include "src/core/CurrencyEvents.h"

namespace content {
namespace {

// Only this makes an object of that name, and always as a root: the roots are all there is
// to search, not the whole scene (every button built asks).
engine::SceneObject& Sounds(engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    if (root->Name() == "UiSounds") return *root;
  return scene.CreateRoot("UiSounds");
}

engine::AudioSource& AddSound(engine::SceneObject& object, engine::AudioClip clip, float volume) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = std::move(clip);
  source.volume = volume;
  source.spatial = false;
  return source;
}

}  // namespace

engine::AudioSource& ClickSoundOf(engine::Scene& scene) {
  engine::SceneObject& sounds = Sounds(scene);
  if (engine::SceneObject* click = sounds.Child("Click"))
    return *click->GetComponent<engine::AudioSource>();
  return AddSound(sounds.AddChild("Click"), {"Click", 0.05f}, 0.6f);
}

void AddPayoutSound(engine::Scene& scene) {
  engine::SceneObject& coin = Sounds(scene).AddChild("Coin");
  AddSound(coin, {"Coin", 0.4f}, 0.8f);
  coin.AddComponent<PayoutSound>();
}

void PayoutSound::OnEnabled() {
  Korvane::Menu::CurrencyEvents::OnDollarsAdded.Subscribe(this, &PayoutSound::Paid);
}

void PayoutSound::OnDisabled() {
  Korvane::Menu::CurrencyEvents::OnDollarsAdded.Unsubscribe(this, &PayoutSound::Paid);
}

void PayoutSound::Paid(int dollars) {
  if (dollars <= 0) return;
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace content
