// The free drive's arrow over the car: it follows the car and points level at the finish
// line, its tip raised when the way lies ahead of the view and lowered when behind, its
// flat face turned to the camera.
#include "src/game/FinishGuide.h"

#include <gtest/gtest.h>

#include "core/SpineFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"

namespace {

using engine::Vec3;

class FinishGuideTest : public test::SpineFixture {
 protected:
  // The finish at (10, 0, 30); the car at `car`, the camera 7 m behind it along -z,
  // looking along +z.
  void LoadGuide(Vec3 car, bool withCamera = true) {
    Load("Guide", [=, this](engine::Scene& scene) {
      auto& finish = scene.CreateRoot("Finish");
      finish.GetTransform().SetPosition({10, 0, 30});
      auto& player = scene.CreateRoot("PlayerCar");
      player.SetTag("Player");
      player.AddComponent<engine::Rigidbody>().useGravity = false;
      player.AddComponent<vehicle::CarController>();
      player.GetTransform().SetPosition(car);
      if (withCamera) {
        auto& camera = scene.CreateRoot("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition(car + Vec3(0, 2.8f, -7));
      }
      guide = &scene.CreateRoot("Arrow").AddComponent<Korvane::Game::FinishGuide>(
          &finish.GetTransform());
    });
    Frames(1);
  }
  engine::Transform& Arrow() const { return guide->GetTransform(); }

  Korvane::Game::FinishGuide* guide = nullptr;
};

TEST_F(FinishGuideTest, PointsLevelAtTheFinishTippedUpAheadAndDownBehindFacingTheCamera) {
  struct Case {
    const char* what;
    Vec3 car;
    float lift;  // the tip's rise per metre along
  };
  const Case cases[] = {
      {"ahead of the view", {10, 0, 0}, 0.7f},
      {"behind the view", {10, 0, 60}, -0.7f},
      {"beside the view", {-20, 0, 30}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadGuide(c.car);
    const Vec3 at = Arrow().Position();
    EXPECT_NEAR(glm::length(at - (c.car + Vec3(0, guide->height, 0))), 0, 1e-4f);
    const Vec3 forward = Arrow().Forward();
    const Vec3 level = glm::normalize(Vec3(forward.x, 0, forward.z));
    const Vec3 toFinish = glm::normalize(Vec3(10 - c.car.x, 0, 30 - c.car.z));
    EXPECT_NEAR(glm::dot(level, toFinish), 1, 1e-4f);
    EXPECT_NEAR(forward.y / glm::length(Vec3(forward.x, 0, forward.z)), c.lift, 1e-3f);
    const Vec3 toCamera = glm::normalize(c.car + Vec3(0, 2.8f, -7) - at);
    EXPECT_GT(glm::dot(Arrow().Up(), toCamera), 0) << "the face looks away from the camera";
  }
}

TEST_F(FinishGuideTest, MovesWithTheCarAndWithoutACameraStillPointsLevel) {
  LoadGuide({0, 0, 30}, /*withCamera=*/false);
  EXPECT_NEAR(Arrow().Forward().x, 1, 1e-4f);
  engine::SceneManager::Active()->Find("PlayerCar")->GetTransform().SetPosition({10, 0, 10});
  Frames(1);
  EXPECT_NEAR(Arrow().Position().z, 10, 1e-4f);
  EXPECT_NEAR(Arrow().Forward().z, 1, 1e-4f);
}

}  // namespace
