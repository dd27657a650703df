// A car's wheel rays look once per step for what is near the wheels but the chassis, and
// a ray that meets none of it ends on the ground: something put under a wheel after steps
// with nothing near must be met at once, and something near must not hide what lies under
// another wheel.
#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleWheels.h"
#include "engine/physics/WheeledCarFixture.h"

namespace test {
namespace {

using engine::Vec3;

class WheelRaysTest : public WheeledCarFixture {};

// Something under the car's middle, below the chassis and clear of every wheel, is near
// every ray; it must neither stop them nor hide a slab put under one wheel.
TEST_F(WheelRaysTest, ACrateUnderTheMiddleHidesNoSlabUnderAWheel) {
  engine::Scene* scene = nullptr;
  const engine::VehicleWheels& wheels = SettledCar([&](engine::Scene& built) {
    scene = &built;
    AddBox(built, "Crate", {0, 0.15f, 0}, {0.6f, 0.3f, 0.6f});
  });
  const engine::Wheel& frontLeft = wheels.wheels[0];
  const engine::Wheel& rearLeft = wheels.wheels[2];
  for (const engine::Wheel& wheel : wheels.wheels) {
    EXPECT_TRUE(wheel.grounded);
    EXPECT_NEAR(wheel.springNow, rearLeft.springNow, 0.02f) << "all four on the ground";
  }

  AddBox(*scene, "Slab", {-0.7f, 0.05f, 1.4f}, {0.5f, 0.1f, 0.5f});
  Frames(1);
  EXPECT_LT(frontLeft.springNow, rearLeft.springNow - 0.05f) << "the slab lifts the front wheel";
}

// A ray that may meet two things walks the world for the nearer, whichever was found
// first; one that may meet one thing is tested against it alone.
TEST_F(WheelRaysTest, UnderAWheelTheHighestOfWhatLiesThereIsMet) {
  const struct {
    const char* name;
    bool blockFirst;  // the 0.12 m block is built before the 0.06 m slab around it
    bool slab;
  } cases[] = {
      {"a block alone", true, false},
      {"a block built before the slab", true, true},
      {"a block built after the slab", false, true},
  };
  float blockAlone = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Scene* scene = nullptr;
    const engine::VehicleWheels& wheels = SettledCar([&](engine::Scene& built) { scene = &built; });
    const float onTheGround = wheels.wheels[0].springNow;
    const auto block = [&] { AddBox(*scene, "Block", {-0.7f, 0.06f, 1.4f}, {0.2f, 0.12f, 0.2f}); };
    if (c.blockFirst) block();
    if (c.slab) AddBox(*scene, "Slab", {-0.7f, 0.03f, 1.4f}, {0.5f, 0.06f, 0.5f});
    if (!c.blockFirst) block();
    Frames(1);
    const float spring = wheels.wheels[0].springNow;
    EXPECT_LT(spring, onTheGround - 0.1f) << "lifted by the block's 0.12 m";
    if (c.slab)
      EXPECT_FLOAT_EQ(spring, blockAlone) << "as high as on the block alone";
    else
      blockAlone = spring;
  }
}

TEST_F(WheelRaysTest, ASlabPutUnderOneWheelIsMetInTheNextStep) {
  engine::Scene* scene = nullptr;
  engine::VehicleWheels* wheels = nullptr;
  scene = &Load("Wheels", [&](engine::Scene& built) {
    auto& car = built.CreateRoot("Car");
    car.GetTransform().SetPosition({0, 0.1f, 0});
    car.AddComponent<engine::BoxCollider>(Vec3(1.6f, 0.5f, 4), Vec3(0, 0.6f, 0));
    car.AddComponent<engine::Rigidbody>().mass = 1000;
    wheels = &car.AddComponent<engine::VehicleWheels>();
    for (const Vec3 at : {Vec3(-0.7f, 0.5f, 1.4f), Vec3(0.7f, 0.5f, 1.4f), Vec3(-0.7f, 0.5f, -1.4f),
                          Vec3(0.7f, 0.5f, -1.4f)})
      wheels->wheels.push_back({.attachment = at});
  });
  Frames(30);  // settling on its springs, nothing near
  const engine::Wheel& frontLeft = wheels->wheels[0];
  const engine::Wheel& rearLeft = wheels->wheels[2];
  ASSERT_TRUE(frontLeft.grounded);
  ASSERT_NEAR(frontLeft.springNow, rearLeft.springNow, 0.02f);

  auto& slab = scene->CreateRoot("Slab");
  slab.GetTransform().SetPosition({-0.7f, 0.05f, 1.4f});
  slab.AddComponent<engine::BoxCollider>(Vec3(0.5f, 0.1f, 0.5f));
  Frames(1);
  EXPECT_LT(frontLeft.springNow, rearLeft.springNow - 0.05f) << "the slab lifts the front wheel";
}

}  // namespace
}  // namespace test
