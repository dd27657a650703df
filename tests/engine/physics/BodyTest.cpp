#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <vector>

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
  // A ball floating free of the ground, so nothing but its own motion moves it.
  void SpawnFloating() {
    Spawn({0, 5, 0}).AddComponent<engine::SphereCollider>(0.5f);
    body->useGravity = false;
    body->angularDrag = 0;
  }
  Vec3 Position() const { return object->GetTransform().Position(); }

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
      {"no collider: takes no part", [](engine::SceneObject&) {}, 5.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    c.shape(Spawn({3, 5, -2}));
    Frames(180);
    EXPECT_NEAR(Position().y, c.restHeight, 0.01f) << c.name;
    EXPECT_NEAR(body->Velocity().y, 0, 1e-3f) << c.name;
    // A flat landing on four corners at once may shove a box a little to one side.
    EXPECT_NEAR(Position().x, 3, 0.25f) << c.name;
    EXPECT_NEAR(Position().z, -2, 0.25f) << c.name;
  }
}

TEST_F(BodyTest, FallTakesTheTimeGravityGives) {
  Spawn({0, 0.5f + 4.905f, 0}).AddComponent<engine::SphereCollider>(0.5f);
  Frames(55);  // 55/60 s: not yet down (a free fall of 4.905 m takes one second)
  EXPECT_GT(Position().y, 0.6f);
  Frames(10);
  EXPECT_NEAR(Position().y, 0.5f, 0.01f);
}

// The world runs in fixed steps, so how game time is cut into frames does not change the
// motion; only a stall longer than a second is cut short.
TEST_F(BodyTest, TheSameGameTimeGivesTheSameMotionWhateverTheFrames) {
  auto fallFor = [&](std::vector<float> frames) {
    SetUp();
    Spawn({0, 20, 0}).AddComponent<engine::SphereCollider>(0.5f);
    for (float delta : frames) engine::Engine::Step(delta);
    return Position().y;
  };
  const float inSixtieths = fallFor(std::vector<float>(30, 1.0f / 60.0f));
  EXPECT_EQ(fallFor({0.5f}), inSixtieths);
  EXPECT_EQ(fallFor(std::vector<float>(120, 1.0f / 240.0f)), inSixtieths);
  EXPECT_NEAR(inSixtieths, 20 - 0.5f * 9.81f * 0.25f, 0.05f);
  EXPECT_EQ(fallFor({1.5f}), fallFor({1.0f})) << "the half second beyond is dropped";
}

TEST_F(BodyTest, KinematicAndGravityFreeBodiesStayUp) {
  Spawn({0, 5, 0}).AddComponent<engine::SphereCollider>(0.5f);
  body->isKinematic = true;
  Frames(60);
  EXPECT_EQ(Position().y, 5);
  body->isKinematic = false;
  body->useGravity = false;
  Frames(60);
  EXPECT_EQ(Position().y, 5);
}

TEST_F(BodyTest, VelocityForcesImpulsesAndDragMoveTheBody) {
  SpawnFloating();
  body->mass = 2;
  body->SetVelocity({6, 0, 0});
  Frames(60);
  EXPECT_NEAR(Position().x, 6, 1e-3f);

  body->SetVelocity({0, 0, 0});
  for (int i = 0; i < 60; ++i) {
    body->AddForce({0, 0, 4});  // 2 m/s^2 on 2 kg
    Frames(1);
  }
  EXPECT_NEAR(body->Velocity().z, 2, 1e-3f);
  Frames(1);
  EXPECT_NEAR(body->Velocity().z, 2, 1e-3f) << "a force lasts one frame";

  body->AddImpulse({-4, 0, 0});
  EXPECT_NEAR(body->Velocity().x, -2, 1e-6f) << "at once";
  Frames(1);
  EXPECT_NEAR(body->Velocity().x, -2, 1e-4f) << "and in the world";

  body->drag = 0.5f;  // half the speed lost in a second
  Frames(60);
  EXPECT_NEAR(body->Velocity().z, 1, 0.01f);
}

TEST_F(BodyTest, AngularVelocityTurnsTheBody) {
  SpawnFloating();
  body->SetAngularVelocity({0, glm::half_pi<float>(), 0});
  Frames(60);
  EXPECT_NEAR(object->GetTransform().EulerAngles().y, 90, 0.5f);
}

TEST_F(BodyTest, MovingTheObjectCarriesTheBodyAndPlacingItAtRestStopsIt) {
  SpawnFloating();
  body->SetVelocity({0, 0, 3});
  Frames(1);
  object->GetTransform().SetPosition({10, 5, 0});
  Frames(60);
  EXPECT_NEAR(Position().x, 10, 1e-4f);
  EXPECT_NEAR(Position().z, 3, 0.06f) << "the velocity is kept";

  body->PlaceAtRest({-4, 5, 1}, engine::QuatFromEuler({0, 30, 0}));
  EXPECT_EQ(body->Velocity(), Vec3(0));
  Frames(60);
  EXPECT_NEAR(glm::length(Position() - Vec3(-4, 5, 1)), 0, 1e-4f);
  EXPECT_NEAR(object->GetTransform().EulerAngles().y, 30, 0.01f);
}

// The finish and the failure of a level freeze the car where it is.
TEST_F(BodyTest, TurningKinematicStopsTheBodyAtOnceAndHoldsIt) {
  Spawn({0, 0, 0}).AddComponent<engine::BoxCollider>(Vec3(2, 1, 4), Vec3(0, 0.5f, 0));
  Frames(30);
  body->SetVelocity({0, 0, 8});
  Frames(10);
  body->isKinematic = true;
  Frames(1);
  const Vec3 frozen = Position();
  Frames(60);
  EXPECT_EQ(Position(), frozen);
  EXPECT_EQ(body->Velocity(), Vec3(0));
}

// The garage's showroom cars stand on the ground from their first frame on.
TEST_F(BodyTest, ABodyAtRestFallsAsleepAndStaysExactlyStill) {
  Spawn({0, 0, 0}).AddComponent<engine::BoxCollider>(Vec3(2, 1, 4), Vec3(0, 0.5f, 0));
  Frames(240);
  const Vec3 rest = Position();
  const engine::Quat turn = object->GetTransform().Rotation();
  Frames(120);
  EXPECT_EQ(Position(), rest);
  EXPECT_EQ(object->GetTransform().Rotation(), turn);
  EXPECT_NEAR(rest.y, 0, 0.01f);
}

}  // namespace
}  // namespace test
