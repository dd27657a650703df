/*
 * Turns hits by an object tagged CollideTag into effects and, later, into removal. Before the
 * first frame it looks up its sound and particles and adds a trigger sphere. A collision sets
 * _wasCollision and starts the effects; leaving the sphere destroys the object once that flag is
 * set. PlaySound runs as a routine over several frames and shares _isPlayingSound with
 * PlayEffects.
 */
#include "src/game/CollidableObject.h"

#include <nlohmann/json.hpp>

#include "engine/Destroy.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/SphereCollider.h"

namespace Korvane::Game {

void CollidableObject::BeforeFirstFrame() {
  GetComponents();
  SetSphereCollider();
}

void CollidableObject::GetComponents() {
  _soundSource = GetComponent<engine::AudioSource>();
  _particles = GetComponent<engine::ParticleSystem>();
}

void CollidableObject::SetSphereCollider() {
  _sphereCollider =
      &Object().AddComponent<engine::SphereCollider>(static_cast<float>(SphereRadius));
  // A trigger reports the car leaving without blocking it; a solid sphere would keep the car from
  // reaching the prop.
  _sphereCollider->isTrigger = true;
}

void CollidableObject::OnCollisionBegan(const engine::Contact& contact) {
  if (!contact.other || contact.other->Object().Tag() != CollideTag) return;
  _wasCollision = true;
  PlayEffects();
}

void CollidableObject::OnTriggerLeft(engine::Collider& other) {
  // Without the flag, a car that merely passes through the sphere would remove the prop.
  if (other.Object().Tag() == CollideTag && _wasCollision) engine::Destroy(Object());
}

void CollidableObject::PlayEffects() {
  PlayParticles();
  // A hit while a clip is playing restarts the particles but takes no further clip.
  if (!_isPlayingSound) StartRoutine(PlaySound());
}

void CollidableObject::PlayParticles() {
  if (_particles) _particles->Play();
}

engine::Routine CollidableObject::PlaySound() {
  const std::optional<engine::AudioClip> clip = GetNextClip();
  // Returns before the flag is set, so a prop with no clip left or no source never counts as
  // playing.
  if (!clip || !_soundSource) co_return;
  _soundSource->clip = *clip;
  _soundSource->Play();
  _isPlayingSound = true;
  co_await engine::WaitSeconds{clip->length};
  _isPlayingSound = false;
}

std::optional<engine::AudioClip> CollidableObject::GetNextClip() {
  // The list does not start over: with two clips the index stops at 2, and later hits are silent.
  if (_soundIndex >= _sounds.size()) return std::nullopt;
  return _sounds[_soundIndex++];
}

void CollidableObject::Describe(nlohmann::json& out) const {
  out["soundIndex"] = _soundIndex;
  out["wasCollision"] = _wasCollision;
  out["isPlayingSound"] = _isPlayingSound;
}

}  // namespace Korvane::Game
