#pragma once
// Whether two convex pieces overlap (touching is not overlapping). The solver keeps boxes
// and spheres as a core and a margin around it; two pieces overlap when their cores are
// closer than both margins. Private to engine/physics.
#include <btBulletDynamicsCommon.h>

namespace engine::solver {

// The general distance test (GJK) answers every pair. Boxes and spheres far from touching
// are answered in closed form first, with the same answer: only within a band around the
// touching distance, wider than that test's tolerance, is the general test asked.
bool PiecesOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                   const btTransform& bt);

// The general test alone.
bool ConvexOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
                   const btTransform& bt);

}  // namespace engine::solver
