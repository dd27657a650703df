#pragma once
// How a car's footprint (its box collider seen from above) lies in a parking bay: which
// of the bay's edges it is wholly inside, and which of the car's own ends and sides stick
// out. A car end or side sticks out where a corner of the car lies beyond a bay edge that
// faces mostly that way from the car.
#include "engine/Transform.h"

namespace engine {
class BoxCollider;
}

namespace vehicle {

class ParkingArea;

struct BayFit {
  bool overlaps = false;  // some of the car stands on the bay
  // The bay's edges (front is the end the bay faces) that the whole car is inside.
  bool insideFront = false, insideBack = false, insideLeft = false, insideRight = false;
  // The car's own front, rear, left and right that lie beyond an edge.
  bool frontOut = false, rearOut = false, leftOut = false, rightOut = false;

  bool Inside() const { return insideFront && insideBack && insideLeft && insideRight; }
};

BayFit FitInBay(const ParkingArea& bay, const engine::BoxCollider& car);

}  // namespace vehicle
