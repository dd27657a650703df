#include <gtest/gtest.h>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {
namespace {

using engine::Vec3;

class BodyTest : public SceneFixture {
 protected:
  engine::SceneObject& Spawn(Vec3 position) {
    Load("Ground", [&](engine::Scene& scene) {
      object = &scene.CreateRoot("Body");
      object->GetTransform().SetPosition(position);
      body = &object->AddComponent<engine::Rigidbody>();
    });
    return *object;
  }
  float Height() const { return object->GetTransform().Position().y; }

  engine::SceneObject* object = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(BodyTest, FallingBodiesComeToRestOnTheGround) {
  struct Case {
    const char* name;
    void (*shape)(engine::SceneObject&);
    float restHeight;  // of the object's origin
  };
  const Case cases[] = {
      {"sphere", [](engine::SceneObject& o) { o.AddComponent<engine::SphereCollider>(0.5f); },
       0.5f},
      {"scaled box",
       [](engine::SceneObject& o) {
         o.GetTransform().SetLocalScale({2, 2, 2});
         o.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
       },
       1.0f},
      {"offset box on a child",
       [](engine::SceneObject& o) {
         o.AddChild("Shell").AddComponent<engine::BoxCollider>(Vec3(2, 1, 4), Vec3(0, 1, 0));
       },
       -0.5f},
      {"no collider", [](engine::SceneObject&) {}, 0.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    c.shape(Spawn({3, 5, -2}));
    Frames(120);
    EXPECT_NEAR(Height(), c.restHeight, 1e-4f) << c.name;
    EXPECT_EQ(body->velocity.y, 0) << c.name;
    Frames(60);
    EXPECT_NEAR(Height(), c.restHeight, 1e-4f) << c.name << " stays at rest";
    EXPECT_NEAR(object->GetTransform().Position().x, 3, 1e-6f) << c.name;
  }
}

TEST_F(BodyTest, FallTakesTheTimeGravityGives) {
  Spawn({0, 0.5f + 4.905f, 0}).AddComponent<engine::SphereCollider>(0.5f);
  Frames(55);  // 55/60 s: not yet down (a free fall of 4.905 m takes one second)
  EXPECT_GT(Height(), 0.6f);
  Frames(10);
  EXPECT_NEAR(Height(), 0.5f, 1e-4f);
}

TEST_F(BodyTest, KinematicAndGravityFreeBodiesStayUp) {
  Spawn({0, 5, 0}).AddComponent<engine::SphereCollider>(0.5f);
  body->isKinematic = true;
  Frames(60);
  EXPECT_EQ(Height(), 5);
  body->isKinematic = false;
  body->useGravity = false;
  Frames(60);
  EXPECT_EQ(Height(), 5);
}

TEST_F(BodyTest, VelocityForcesImpulsesAndDragMoveTheBody) {
  Spawn({0, 0, 0});
  body->mass = 2;
  body->velocity = {6, 0, 0};
  Frames(60);  // the first frame moves the body too
  EXPECT_NEAR(object->GetTransform().Position().x, 6, 1e-3f);

  body->velocity = {0, 0, 0};
  for (int i = 0; i < 60; ++i) {
    body->AddForce({0, 0, 4});  // 2 m/s^2 on 2 kg
    Frames(1);
  }
  EXPECT_NEAR(body->velocity.z, 2, 1e-3f);
  Frames(1);
  EXPECT_NEAR(body->velocity.z, 2, 1e-3f) << "a force lasts one step";

  body->AddImpulse({-4, 0, 0});
  EXPECT_NEAR(body->velocity.x, -2, 1e-6f);

  body->drag = 1;
  Frames(60);
  EXPECT_LT(body->velocity.z, 0.8f);
  EXPECT_GT(body->velocity.z, 0.6f);
}

TEST_F(BodyTest, YawRateTurnsTheBodyAboutWorldUp) {
  Spawn({0, 0, 0});
  body->yawRate = 90;
  Frames(60);
  EXPECT_NEAR(object->GetTransform().EulerAngles().y, 90, 0.1f);
}

}  // namespace
}  // namespace test
