// A box swept through a small range: a wall 5 m ahead, a post off to the side, a trigger
// in the way, and a body of its own that the sweep may pass through.
#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {
namespace {

using engine::BoxSweep;
using engine::Physics;
using engine::Vec3;

class BoxCastTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("Range", [&](engine::Scene& scene) {
      auto& wall = scene.CreateRoot("Wall");
      wall.GetTransform().SetPosition({0, 1, 5.25f});  // its near face at z = 5
      wall.AddComponent<engine::BoxCollider>(Vec3(10, 2, 0.5f));
      auto& post = scene.CreateRoot("Post");
      post.GetTransform().SetPosition({1.2f, 1, 3});  // its near face at z = 2.8
      post.AddComponent<engine::BoxCollider>(Vec3(0.4f, 2, 0.4f));
      auto& volume = scene.CreateRoot("Volume");
      volume.GetTransform().SetPosition({0, 1, 1.5f});
      volume.AddComponent<engine::SphereCollider>(0.5f).isTrigger = true;
      auto& own = scene.CreateRoot("Own");
      own.GetTransform().SetPosition({0, 1, 0});
      own.AddComponent<engine::BoxCollider>(Vec3(2, 1, 4));
      body = &own.AddComponent<engine::Rigidbody>();
      body->isKinematic = true;
    });
  }
  // A slab 2 m wide and 1 m high whose front face starts at z = 2.05 (past Own's front).
  BoxSweep Slab(float halfWidth, float maxDistance) const {
    BoxSweep sweep;
    sweep.center = {0, 1, 2.025f};
    sweep.halfSize = {halfWidth, 0.5f, 0.025f};
    sweep.maxDistance = maxDistance;
    sweep.ignore = body;
    return sweep;
  }

  engine::Rigidbody* body = nullptr;
};

TEST_F(BoxCastTest, FindsTheNearestSolidAcrossTheBoxsWidth) {
  struct Case {
    const char* what;
    float halfWidth, maxDistance;
    const char* hit;  // nullptr: nothing
    float gap;        // from the slab's front face
  };
  const Case cases[] = {
      {"narrow: past the post, through the trigger, to the wall", 0.5f, 10, "Wall", 2.95f},
      {"wide enough to meet the post", 1.1f, 10, "Post", 0.75f},
      {"short of everything", 1.1f, 0.5f, nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto hit = Physics::BoxCast(Slab(c.halfWidth, c.maxDistance));
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->collider->Object().Name(), c.hit) << c.what;
    EXPECT_NEAR(hit->distance, c.gap, 0.01f) << c.what;
  }
}

TEST_F(BoxCastTest, MeetsItsOwnBodyUnlessToldToIgnoreIt) {
  BoxSweep backwards = Slab(0.5f, 3);
  backwards.direction = {0, 0, -1};
  EXPECT_FALSE(Physics::BoxCast(backwards)) << "the own body is passed through; nothing beyond";
  backwards.ignore = nullptr;
  const auto hit = Physics::BoxCast(backwards);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Own");
  EXPECT_NEAR(hit->distance, 0, 0.01f) << "touching it from the start";
}

TEST_F(BoxCastTest, TheGroundIsNotHit) {
  BoxSweep down = Slab(0.5f, 5);
  down.center = {-3, 1, 0};
  down.direction = {0, -1, 0};
  EXPECT_FALSE(Physics::BoxCast(down));
}

TEST_F(BoxCastTest, ATurnedBoxSweepsAsTurned) {
  // Turned a quarter round, the narrow slab is 1 m across z and reaches 0.5 m further.
  BoxSweep turned = Slab(0.5f, 10);
  turned.center = {-3, 1, 0};
  turned.rotation = engine::QuatFromEuler({0, 90, 0});
  const auto hit = Physics::BoxCast(turned);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Wall");
  EXPECT_NEAR(hit->distance, 5 - 0.5f, 0.01f);
}

}  // namespace
}  // namespace test
