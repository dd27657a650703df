// The chase camera behind a car tagged "Player" at the origin, facing +z.
#include "kits/vehicle/ChaseCamera.h"

#include <gtest/gtest.h>

#include "content/cars/CarTemplate.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "kits/vehicle/CarController.h"

namespace test {
namespace {

using engine::Vec3;

// Each test calls Build first, since car and camera stay null until the scene builder has filled
// them in.
class ChaseCameraTest : public SceneFixture {
 protected:
  // extra runs last in the same builder, so whatever it adds is in the scene before the first
  // frame. The default adds nothing.
  void Build(std::function<void(engine::Scene&)> extra = [](engine::Scene&) {}) {
    Load("Lot", [&](engine::Scene& scene) {
      car = &scene.CreateRoot("PlayerCar");
      content::BuildCar(*car, content::kCarSpecs[0], 0);
      camera = &scene.CreateRoot("Camera").AddComponent<vehicle::ChaseCamera>();
      extra(scene);
    });
  }
  Vec3 CameraAt() const { return camera->GetTransform().Position(); }

  engine::SceneObject* car = nullptr;
  vehicle::ChaseCamera* camera = nullptr;
};

TEST_F(ChaseCameraTest, SitsBehindAndAboveTheCarLookingAtIt) {
  Build();
  Frames(1);
  EXPECT_EQ(camera->Target(), car->GetComponent<vehicle::CarController>());
  EXPECT_NEAR(CameraAt().z, -camera->distance, 0.05f);
  EXPECT_NEAR(CameraAt().y, camera->height, 0.05f);
  EXPECT_NEAR(CameraAt().x, 0, 0.05f);
  EXPECT_GT(camera->GetTransform().Forward().z, 0.9f);
}

TEST_F(ChaseCameraTest, EasesAfterTheCarInsteadOfJumping) {
  Build();
  Frames(1);
  car->GetTransform().SetEulerAngles({0, 90, 0});  // now facing +x: its spot is at x = -7
  Frames(1);
  // The camera starts near x = 0 and its new spot is seven metres off, so a jump would land far
  // below -2.
  EXPECT_GT(CameraAt().x, -2) << "one frame moves it only a little way";
  Frames(180);
  EXPECT_NEAR(CameraAt().x, -camera->distance, 0.1f);
  EXPECT_NEAR(CameraAt().z, 0, 0.1f);
}

TEST_F(ChaseCameraTest, AWallBehindTheCarPullsTheCameraInFrontOfIt) {
  Build([](engine::Scene& scene) {
    auto& wall = scene.CreateRoot("Wall");
    // The box is 5 high and 0.5 deep, so it stands from y = 0 to 5 and its near face is at z =
    // -3.75, between the car and the camera's usual spot at z = -7.
    wall.GetTransform().SetPosition({0, 2.5f, -4});
    wall.AddComponent<engine::BoxCollider>(Vec3(20, 5, 0.5f));
  });
  Frames(60);
  EXPECT_GT(CameraAt().z, -4 + 0.25f) << "on the car's side of the wall";
  // The upper bound keeps the camera behind the car, not pulled right up to its centre.
  EXPECT_LT(CameraAt().z, -1);
}

TEST_F(ChaseCameraTest, NeverGoesBelowTheGround) {
  Build();
  camera->height = -3;
  Frames(60);
  EXPECT_NEAR(CameraAt().y, camera->groundClearance, 1e-4f);
}

TEST_F(ChaseCameraTest, FindsACarThatArrivesLater) {
  Build();
  // The tag goes before any frame is run here, and once it is back a single frame has to be
  // enough.
  car->SetTag("Untagged");
  Frames(2);
  EXPECT_EQ(camera->Target(), nullptr);
  car->SetTag("Player");
  Frames(1);
  EXPECT_NE(camera->Target(), nullptr);
}

}  // namespace
}  // namespace test
