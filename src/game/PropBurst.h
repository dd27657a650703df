#pragma once
// The particle bursts of the reacting props, taken from a pool so that a burst plays on
// after its prop has vanished (a hit prop is removed once the car has left it).
//
// BurstOnHit sits on a prop: each hit by the player's car takes a free burst from the pool
// named `PoolName`, puts it where the prop stands, in the prop's colour, and shows it;
// with every burst in use the hit shows none. PooledBurst sits on the pooled template:
// it plays its particles when taken and goes back to the pool (inactive) once they end.
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace Korvane::Game {

class ObjectPool;

class BurstOnHit : public engine::Component {
 public:
  static constexpr const char* PoolName = "PropBurstPool";

  BurstOnHit(engine::Color color, float size) : _color(color), _size(size) {}

  void OnCollisionBegan(const engine::Contact& contact) override;

 private:
  ObjectPool* FindPool();

  engine::Color _color;
  float _size;  // of one particle, in metres
  ObjectPool* _pool = nullptr;
  bool _warned = false;
};

class PooledBurst : public engine::Component {
 public:
  void OnEnabled() override;
  void OnFrame() override;
};

}  // namespace Korvane::Game
