#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct EulerCase {
  float pitch, yaw;
};

TEST(TransformTest, PitchAndYawTurnForwardAsDocumented) {
  for (EulerCase c : {EulerCase{0, 0}, {0, 90}, {30, 0}, {-45, 120}, {60, 250}, {10, -30}}) {
    engine::SceneObject object("O");
    object.GetTransform().SetEulerAngles({c.pitch, c.yaw, 0});
    const float p = glm::radians(c.pitch), a = glm::radians(c.yaw);
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " yaw " << c.yaw);
    ExpectNear(object.GetTransform().Forward(),
               {std::sin(a) * std::cos(p), -std::sin(p), std::cos(a) * std::cos(p)});
  }
}

TEST(TransformTest, EulerAnglesReadBackIn0To360) {
  for (engine::Vec3 angles : {engine::Vec3(10, 20, 30), engine::Vec3(-10, -20, -30),
                              engine::Vec3(80, 359, 1), engine::Vec3(0, 180, 0)}) {
    engine::SceneObject object("O");
    object.GetTransform().SetEulerAngles(angles);
    const engine::Vec3 read = object.GetTransform().EulerAngles();
    SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f);
      EXPECT_LT(read[i], 360.0f);
      EXPECT_NEAR(std::fmod(read[i] - angles[i] + 720.0f, 360.0f), 0.0f, 1e-2f);
    }
  }
}

TEST(TransformTest, WorldPositionFollowsParentAndLookAtFacesTarget) {
  engine::SceneObject parent("P");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  auto& child = parent.AddChild("C");
  child.GetTransform().SetLocalPosition({0, 0, 2});  // two units ahead of the parent
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  child.GetTransform().SetPosition({10, 5, 0});
  ExpectNear(child.GetTransform().LocalPosition(), {0, 5, 0});

  engine::SceneObject camera("Cam");
  camera.GetTransform().SetPosition({0, 0, -5});
  camera.GetTransform().LookAt({5, 0, -5});
  ExpectNear(camera.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(camera.GetTransform().Up(), {0, 1, 0});
}

TEST(TransformTest, RotateAboutAnAxisInSelfAndWorldSpace) {
  engine::SceneObject object("O");
  object.GetTransform().Rotate({0, 1, 0}, 90);
  ExpectNear(object.GetTransform().Forward(), {1, 0, 0});
  object.GetTransform().Rotate({1, 0, 0}, 90, engine::Transform::Space::World);
  ExpectNear(object.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(object.GetTransform().Up(), {0, 0, 1});
}

}  // namespace
