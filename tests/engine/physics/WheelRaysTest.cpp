// A car's wheel rays look once per step whether anything but the chassis is near the
// wheels: something put under a wheel after steps with nothing near must be met at once.
#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleWheels.h"

namespace test {
namespace {

using engine::Vec3;

class WheelRaysTest : public SceneFixture {};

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
