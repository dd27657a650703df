#pragma once
// Conversions between the engine's vectors and the solver's. Only the physics sources
// include this (and with it the solver's headers); nothing outside engine/physics does.
#include <btBulletDynamicsCommon.h>

#include "engine/Transform.h"

namespace engine {

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
