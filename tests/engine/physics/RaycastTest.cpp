/*
 * Casts rays through two small scenes and checks which collider answers first and at what
 * distance. Each test loads its scene, then runs a table of rays whose expected distances follow
 * from the positions and sizes set in the load callback. The first table covers turned boxes,
 * triggers, range and starts inside a collider; the second leaves out one body at a time.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {
namespace {

using engine::Physics;
using engine::Vec3;

class RaycastTest : public SceneFixture {
 protected:
  void Build() {
    Load("Range", [&](engine::Scene& scene) {
      auto& near = scene.CreateRoot("Near");
      near.GetTransform().SetPosition({0, 1, 5});
      // Turned so that an edge faces the rays along z: the box begins at 5 - 1.414 = 3.586, where
      // an unturned one would begin at 4.
      near.GetTransform().SetEulerAngles({0, 45, 0});
      near.AddComponent<engine::BoxCollider>(Vec3(2, 2, 2));
      auto& far = scene.CreateRoot("Far");
      far.GetTransform().SetPosition({0, 1, 10});
      far.AddComponent<engine::SphereCollider>(1.0f);
      auto& volume = scene.CreateRoot("Volume");
      volume.GetTransform().SetPosition({0, 1, 2});
      volume.AddComponent<engine::SphereCollider>(0.5f).isTrigger = true;
    });
  }
};

TEST_F(RaycastTest, HitsTheNearestSolidColliderAlongTheRay) {
  Build();
  struct Case {
    Vec3 origin, direction;
    float maxDistance;
    bool triggers;
    const char* hit;  // nullptr: no hit
    float distance;
  };
  const float diagonal = std::sqrt(2.0f);  // the turned box's half width along z
  // Off centre the slanted face lies deeper: at x = 1.2 it is met at 5 - (1.414 - 1.2) = 4.786.
  // The direction of length 3 shows that distances do not scale with it: Volume's surface is still
  // 1.5 away.
  const Case cases[] = {
      {{0, 1, 0}, {0, 0, 1}, 100, false, "Near", 5 - diagonal},
      {{0, 1, 0}, {0, 0, 3}, 100, true, "Volume", 1.5f},
      {{0, 1, 0}, {0, 0, 1}, 2, false, nullptr, 0},
      {{0, 1, 20}, {0, 0, -1}, 100, false, "Far", 9},
      {{0, 1, 0}, {0, 0, -1}, 100, false, nullptr, 0},
      {{0, 5, 5}, {0, -1, 0}, 100, false, "Near", 3},
      {{1.2f, 1, 0}, {0, 0, 1}, 100, false, "Near", 5 - (diagonal - 1.2f)},
      {{0, 1, 5}, {0, 0, 1}, 100, false, "Far", 4},  // from inside Near: it is not hit
  };
  for (const Case& c : cases) {
    const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.triggers);
    if (!c.hit) {
      EXPECT_FALSE(hit.has_value()) << c.origin.z << " " << c.direction.z;
      continue;
    }
    // Stops the test here, since the checks below read through the optional.
    ASSERT_TRUE(hit.has_value()) << c.hit;
    EXPECT_EQ(hit->collider->Object().Name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.hit;
    EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.distance)), 0,
                1e-4f);
    EXPECT_LT(glm::dot(hit->normal, c.direction), 0) << "the normal faces the ray";
  }
}

TEST_F(RaycastTest, PassesThroughTheSolidCollidersOfTheIgnoredBody) {
  engine::Rigidbody* car = nullptr;
  engine::Rigidbody* other = nullptr;
  Load("Street", [&](engine::Scene& scene) {
    // The box spans heights 0 to 2 and the roof 2 to 3, so a ray at height 1 meets only the box
    // and one at 2.5 only the roof.
    const auto body = [&](const char* name, float z) {
      auto& object = scene.CreateRoot(name);
      object.GetTransform().SetPosition({0, 1, z});
      object.AddComponent<engine::BoxCollider>(Vec3(2, 2, 2));
      auto& part = object.AddChild("Roof");  // a second part of the same body
      part.GetTransform().SetLocalPosition({0, 1.5f, 0});
      part.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
      auto& rigidbody = object.AddComponent<engine::Rigidbody>();
      rigidbody.isKinematic = true;
      return &rigidbody;
    };
    car = body("Car", 3);
    other = body("Other", 12);
    // No case expects the wall: a ray at height 1 that wrongly passed both bodies would report it
    // at 19.5.
    auto& wall = scene.CreateRoot("Wall");
    wall.GetTransform().SetPosition({0, 1, 20});
    wall.AddComponent<engine::BoxCollider>(Vec3(10, 2, 1));
  });
  struct Case {
    Vec3 origin;
    const engine::Rigidbody* ignore;
    const char* hit;
    float distance;
  };
  // The same rays asked again with another body ignored: a kept answer must not serve.
  const Case cases[] = {
      {{0, 1, 0}, nullptr, "Car", 2},     {{0, 1, 0}, car, "Other", 11},
      {{0, 1, 0}, other, "Car", 2},       {{0, 1, 0}, nullptr, "Car", 2},
      {{0, 2.5f, 0}, car, "Roof", 11.5f}, {{0, 2.5f, 0}, other, "Roof", 2.5f},
      {{0, 1, 3}, car, "Other", 8},  // from inside the ignored body
  };
  for (const Case& c : cases) {
    const auto hit = Physics::Raycast(c.origin, {0, 0, 1}, 100, false, c.ignore);
    ASSERT_TRUE(hit.has_value()) << c.hit;
    EXPECT_EQ(hit->collider->Object().Name(), c.hit) << c.origin.y << " " << c.distance;
    // Both roofs share a name, so only the distance tells them apart: 2.5 is Car's, 11.5 Other's.
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.hit;
  }
}

}  // namespace
}  // namespace test
