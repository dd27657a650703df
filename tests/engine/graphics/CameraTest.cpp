/*
 * Checks how a camera maps the screen and the world onto viewport fractions, and which camera a
 * scene yields as its main one. The projection tests set the screen size first, since its aspect
 * ratio enters the result, then build a one-camera scene through Place and compare projected
 * points with values worked out by hand. The last test switches cameras off one after another in a
 * single scene, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/Camera.h"

namespace test {
namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

class CameraTest : public SceneFixture {
 protected:
  // The screen size outlives an engine reset; later tests expect the default.
  void TearDown() override {
    engine::Input::SetScreenSize({1280, 720});
    SceneFixture::TearDown();
  }
  // The camera belongs to the loaded scene, so the reference is good only while that scene lives.
  // Load must have run the callback by the time it returns, or the pointer would still be null.
  Camera& Place(Vec3 position, Vec3 euler, float fieldOfView) {
    Camera* camera = nullptr;
    Load("View", [&](engine::Scene& scene) {
      auto& object = scene.CreateRoot("Camera");
      object.GetTransform().SetPosition(position);
      object.GetTransform().SetEulerAngles(euler);
      camera = &object.AddComponent<Camera>();
      camera->fieldOfView = fieldOfView;
    });
    return *camera;
  }
};

TEST_F(CameraTest, ScreenPointsBecomeViewportFractions) {
  engine::Input::SetScreenSize({1280, 720});
  struct Case {
    Vec2 screen, viewport;
  };
  // Fractions are not clamped: off the screen, 1600 / 1280 gives 1.25 and -72 / 720 gives -0.1.
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{1280, 720}, {1, 1}},
                        Case{{640, 180}, {0.5f, 0.25f}}, Case{{1600, -72}, {1.25f, -0.1f}}}) {
    const Vec2 viewport = Camera::ScreenToViewport(c.screen);
    EXPECT_NEAR(viewport.x, c.viewport.x, 1e-6f) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(viewport.y, c.viewport.y, 1e-6f) << c.screen.x << "," << c.screen.y;
  }
}

TEST_F(CameraTest, WorldPointsProjectLeftHandedYUp) {
  engine::Input::SetScreenSize({720, 720});
  Camera& camera = Place({0, 1, 0}, {0, 0, 0}, 90);
  struct Case {
    Vec3 world, viewport;
  };
  // With a 90 degree view and a square screen, the edges lie at 45 degrees.
  for (const Case& c : {Case{{0, 1, 10}, {0.5f, 0.5f, 10}}, Case{{10, 1, 10}, {1, 0.5f, 10}},
                        Case{{-5, 1, 10}, {0.25f, 0.5f, 10}}, Case{{0, 6, 10}, {0.5f, 0.75f, 10}},
                        Case{{0, 1, -4}, {0.5f, 0.5f, -4}}}) {
    // Here x and y are 0.5 + 0.5 * offset / depth, so 5 m up at depth 10 gives 0.75. z is the
    // depth itself in world units, negative behind the camera.
    const Vec3 viewport = camera.WorldToViewport(c.world);
    EXPECT_NEAR(viewport.x, c.viewport.x, 1e-4f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(viewport.y, c.viewport.y, 1e-4f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(viewport.z, c.viewport.z, 1e-4f) << c.world.x << "," << c.world.y;
  }
}

TEST_F(CameraTest, ProjectionFollowsTheCamerasTurn) {
  engine::Input::SetScreenSize({1280, 720});
  // Yaw 90 looks along +x; the world's -z is then on the camera's right.
  Camera& camera = Place({0, 0, 0}, {0, 90, 0}, 60);
  const Vec3 ahead = camera.WorldToViewport({8, 0, 0});
  EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
  EXPECT_NEAR(ahead.z, 8, 1e-4f);
  EXPECT_GT(camera.WorldToViewport({8, 0, -1}).x, 0.5f);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  engine::SceneObject* taggedObject = nullptr;
  // Hidden has the tag and comes first, so a search by tag alone would return it; Tagged comes
  // after First, so creation order alone would fail too.
  engine::Scene& scene = Load("Cameras", [&](engine::Scene& s) {
    auto& hidden = s.CreateRoot("Hidden");
    hidden.AddComponent<Camera>();
    hidden.SetTag("MainCamera");
    hidden.SetActive(false);
    first = &s.CreateRoot("First").AddComponent<Camera>();
    taggedObject = &s.CreateRoot("Tagged");
    tagged = &taggedObject->AddComponent<Camera>();
    taggedObject->SetTag("MainCamera");
  });
  EXPECT_EQ(Camera::Main(scene), tagged);
  taggedObject->SetActive(false);
  EXPECT_EQ(Camera::Main(scene), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

}  // namespace
}  // namespace test
