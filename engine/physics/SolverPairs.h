#pragma once
// What the solver's narrowphase does with each pair the broadphase found. Private to
// engine/physics.
#include <btBulletCollisionCommon.h>

namespace engine::solver {

// Whether the pair is a body's compound of parts over a plane, whose narrowphase work would
// change nothing: a plane's box meets every part's, so the parts' algorithms are never
// made or dropped, and while no part's manifold holds a point and every part is clear of
// its breaking distance, no point is added or refreshed. A car on its wheels is such a
// pair with the ground in nearly every step: its parts' plane tests were a third of the
// narrowphase.
bool ClearOfPlane(const btBroadphasePair& pair);

// The dispatcher's own handling of a pair, less the pairs clear of a plane. Installed as
// the dispatcher's near callback.
void HandlePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                const btDispatcherInfo& info);

}  // namespace engine::solver
