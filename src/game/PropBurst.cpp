/*
 * Shows a pooled burst at the prop on a tagged hit and frees it when its particles stop. The two
 * classes meet only through the burst's active state: BurstOnHit activates it, which starts
 * PooledBurst, whose deactivation returns it.
 */
#include "src/game/PropBurst.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "src/game/CollidableObject.h"
#include "src/ui/ObjectPool.h"

namespace Korvane::Game {

void BurstOnHit::OnCollisionBegan(const engine::Contact& contact) {
  if (!contact.other || contact.other->Object().Tag() != CollidableObject::CollideTag) return;
  ObjectPool* pool = FindPool();
  if (!pool) return;
  engine::SceneObject* burst = pool->GetPooledObject();
  if (!burst) return;
  burst->GetTransform().SetPosition(GetTransform().Position());
  if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) {
    particles->color = _color;
    particles->size = _size;
  }
  // Position, colour and size are set first because activation starts the particles.
  burst->SetActive(true);
}

ObjectPool* BurstOnHit::FindPool() {
  // Only a found pool is cached; after a failure the next hit searches again, but the warning is
  // logged once.
  if (_pool) return _pool;
  const engine::Scene* scene = Object().GetScene();
  const engine::SceneObject* holder = scene ? scene->Find(PoolName) : nullptr;
  _pool = holder ? holder->GetComponent<ObjectPool>() : nullptr;
  if (!_pool && !_warned) {
    _warned = true;
    engine::Log::Warning("BurstOnHit on '" + Object().Path() + "' finds no pool named " + PoolName +
                         "; the prop's hits show no burst");
  }
  return _pool;
}

void PooledBurst::OnEnabled() {
  if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
}

void PooledBurst::OnFrame() {
  const auto* particles = GetComponent<engine::ParticleSystem>();
  // A burst without a particle system is released too, or it would stay in use.
  if (!particles || !particles->IsPlaying()) Object().SetActive(false);
}

}  // namespace Korvane::Game
