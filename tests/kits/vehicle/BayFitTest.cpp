// How a car's box lies in a bay, and the hint that follows: a bay of 3 m by 6 m turned to
// face +x, and a car 2 m by 4 m placed around it.
#include "kits/vehicle/level/BayFit.h"

#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "kits/vehicle/level/BayFeedback.h"
#include "kits/vehicle/level/ParkingArea.h"

namespace test {
namespace {

struct Case {
  const char* what;
  float forward, right, yaw;  // the car from the bay's middle, in the bay's own terms
  const char* insideEdges;    // of "FBLR" (front, back, left, right)
  const char* hint;
  bool overlaps = true;
};

class BayFitTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("Bay", [this](engine::Scene& scene) {
      engine::SceneObject& bay = scene.CreateRoot("Bay");
      bay.GetTransform().SetPosition({10, 0, 5});
      bay.GetTransform().SetEulerAngles({0, 90, 0});
      area = &bay.AddComponent<vehicle::ParkingArea>();
      area->size = {3, 6};
      box = &scene.CreateRoot("Car").AddComponent<engine::BoxCollider>(engine::Vec3{2, 1.4f, 4},
                                                                       engine::Vec3{0, 0.9f, 0});
    });
  }
  // Bay forward is +x, its right is -z.
  vehicle::BayFit Place(const Case& c) {
    engine::Transform& car = box->GetTransform();
    car.SetPosition({10 + c.forward, 0, 5 - c.right});
    car.SetEulerAngles({0, 90 + c.yaw, 0});
    return vehicle::FitInBay(*area, *box);
  }

  vehicle::ParkingArea* area = nullptr;
  engine::BoxCollider* box = nullptr;
};

std::string Edges(const vehicle::BayFit& fit) {
  std::string edges;
  if (fit.insideFront) edges += 'F';
  if (fit.insideBack) edges += 'B';
  if (fit.insideLeft) edges += 'L';
  if (fit.insideRight) edges += 'R';
  return edges;
}

TEST_F(BayFitTest, EdgesAndHintFollowWhereTheCarStands) {
  const Case cases[] = {
      {"in the middle", 0, 0, 0, "FBLR", ""},
      {"nose over the front edge", 1.5f, 0, 0, "BLR", "FRONT OUT"},
      {"tail over the back edge", -1.5f, 0, 0, "FLR", "REAR OUT"},
      {"over the left edge", 0, -0.8f, 0, "FBR", "LEFT SIDE OUT"},
      {"over the right edge", 0, 0.8f, 0, "FBL", "RIGHT SIDE OUT"},
      {"backed in, tail over the front edge", 1.5f, 0, 180, "BLR", "REAR OUT"},
      {"backed in, over the bay's left edge: the car's right", 0, -0.8f, 180, "FBR",
       "RIGHT SIDE OUT"},
      {"out at the nose and the left", 1.5f, -0.8f, 0, "BR", "FRONT OUT"},
      {"crooked, its front left corner over the left edge", 0, -0.3f, -20, "FBR", "LEFT SIDE OUT"},
      {"across the bay, longer than it is wide", 0, 0, 90, "FB", "FRONT OUT"},
      {"far away", 20, 0, 0, "BLR", "", false},
  };
  for (const Case& c : cases) {
    const vehicle::BayFit fit = Place(c);
    EXPECT_EQ(fit.overlaps, c.overlaps) << c.what;
    EXPECT_EQ(Edges(fit), c.insideEdges) << c.what;
    EXPECT_EQ(vehicle::BayFeedback::HintFor(fit, false), c.hint) << c.what;
  }
}

TEST_F(BayFitTest, InsideAndMovingSaysHoldStill) {
  const vehicle::BayFit fit = Place({"in the middle", 0, 0, 0, "FBLR", ""});
  EXPECT_TRUE(fit.Inside());
  EXPECT_EQ(vehicle::BayFeedback::HintFor(fit, true), "HOLD STILL");
  EXPECT_EQ(vehicle::BayFeedback::HintFor(fit, false), "");
}

}  // namespace
}  // namespace test
