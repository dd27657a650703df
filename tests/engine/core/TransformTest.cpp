/*
 * Checks the rotation, position and scale of scene objects against values worked out by hand or by
 * formula. Forward is +z at rest; a positive yaw turns it towards +x and a positive pitch turns it
 * down. The objects are made without a scene or a running engine, so a result depends only on the
 * object and its chain of parents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/SceneObject.h"

namespace {

// Sines and cosines of float angles are not exact, so a component that should be 0 can come out as
// a tiny remainder.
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
    // Yaw 90 with pitch 0 gives (1, 0, 0); pitch 30 with yaw 0 gives (0, -0.5, 0.866).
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
      // Compares modulo a full turn: -10 reads back as 350, and 350 + 10 + 720 = 1080 leaves 0.
      // Adding 720 keeps the argument of fmod positive, as its result takes the sign of the
      // argument.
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
  // The parent's yaw of 90 turns the child's local +z into world +x, so x is 10 + 2.
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  // Takes a world position. The offset from the parent is (0, 5, 0), and a yaw leaves the vertical
  // part alone.
  child.GetTransform().SetPosition({10, 5, 0});
  ExpectNear(child.GetTransform().LocalPosition(), {0, 5, 0});

  engine::SceneObject camera("Cam");
  camera.GetTransform().SetPosition({0, 0, -5});
  camera.GetTransform().LookAt({5, 0, -5});
  ExpectNear(camera.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(camera.GetTransform().Up(), {0, 1, 0});
}

// The world pose is kept between reads: every set along the chain of parents, and a new
// parent, must show in the next read.
TEST(TransformTest, TheKeptWorldPoseFollowsEveryChangeAlongTheChain) {
  engine::SceneObject root("R");
  auto& middle = root.AddChild("M");
  engine::Transform& leaf = middle.AddChild("L").GetTransform();
  leaf.SetLocalPosition({0, 0, 1});
  // This read makes the leaf keep a pose, so that the next one can show whether the change of the
  // root reached it.
  ExpectNear(leaf.Position(), {0, 0, 1});
  root.GetTransform().SetLocalPosition({5, 0, 0});
  ExpectNear(leaf.Position(), {5, 0, 1});
  // The scale of the parent doubles the leaf's offset from 1 to 2 along z.
  middle.GetTransform().SetLocalScale({2, 2, 2});
  ExpectNear(leaf.Position(), {5, 0, 2});
  // The scaled offset (0, 0, 2) turns to (2, 0, 0), which gives 5 + 2 on x.
  middle.GetTransform().SetLocalEulerAngles({0, 90, 0});
  ExpectNear(leaf.Position(), {7, 0, 0});
  leaf.SetLocalPosition({0, 1, 0});
  ExpectNear(leaf.Position(), {5, 2, 0});

  // Read while dormant, then put under the root, which moved before the tree was made.
  auto tree = std::make_unique<engine::SceneObject>("T");
  tree->GetTransform().SetLocalPosition({1, 0, 0});
  engine::Transform& inner = tree->AddChild("I").GetTransform();
  ExpectNear(inner.Position(), {1, 0, 0});
  // Ownership moves, but the objects stay where they are in memory, so inner remains valid. Local
  // positions are kept and the world position changes: 5 + 1.
  root.AdoptChild(std::move(tree));
  ExpectNear(inner.Position(), {6, 0, 0});
}

TEST(TransformTest, RotateAboutAnAxisInSelfAndWorldSpace) {
  engine::SceneObject object("O");
  object.GetTransform().Rotate({0, 1, 0}, 90);
  ExpectNear(object.GetTransform().Forward(), {1, 0, 0});
  // Forward already lies on the world x axis, so this turn leaves it alone and tips up from +y to
  // +z. About the object's own x axis it would tilt forward instead.
  object.GetTransform().Rotate({1, 0, 0}, 90, engine::Transform::Space::World);
  ExpectNear(object.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(object.GetTransform().Up(), {0, 0, 1});
}

}  // namespace
