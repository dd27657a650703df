#pragma once
// A prop that reacts when the player's car hits it: it plays its particles and the next
// of its clips, and once the car has hit it and then left the sphere around it (radius
// 100 in the prop's local units, so the prop's scale sets the reach), it is removed.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/graphics/AudioClip.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace Korvane::Game {

class CollidableObject : public engine::Component {
 public:
  static constexpr const char* CollideTag = "Player";
  static constexpr int SphereRadius = 100;

  explicit CollidableObject(std::vector<engine::AudioClip> sounds = {})
      : _sounds(std::move(sounds)) {}

  void BeforeFirstFrame() override;
  void OnCollisionBegan(const engine::Contact& contact) override;
  void OnTriggerLeft(engine::Collider& other) override;

  void GetComponents();
  void SetSphereCollider();
  void PlayEffects();
  void PlayParticles();
  engine::Routine PlaySound();
  // The clip at the next position, which then advances; none once every clip was taken.
  std::optional<engine::AudioClip> GetNextClip();

  bool WasCollision() const { return _wasCollision; }
  bool IsPlayingSound() const { return _isPlayingSound; }

  void Describe(nlohmann::json& out) const override;

 private:
  std::vector<engine::AudioClip> _sounds;
  engine::AudioSource* _soundSource = nullptr;
  std::size_t _soundIndex = 0;
  engine::ParticleSystem* _particles = nullptr;
  bool _isPlayingSound = false;
  bool _wasCollision = false;
  engine::SphereCollider* _sphereCollider = nullptr;
};

}  // namespace Korvane::Game
