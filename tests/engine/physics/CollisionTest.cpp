#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContactProbe.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {
namespace {

using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CollisionTest : public SceneFixture {
 protected:
  // A 1 x 1 x 2 car resting on the ground at the origin, facing +z, and a wall across
  // its way; the car object carries its body and a probe, its collider sits on a child.
  void Build(float wallYaw = 0, float wallThickness = 1) {
    Load("Street", [&](engine::Scene& scene) {
      car = &scene.CreateRoot("Car");
      car->GetTransform().SetPosition({0, 0, 0});
      body = &car->AddComponent<engine::Rigidbody>();
      body->mass = 1000;
      body->useGravity = false;  // no load on the ground, so no friction
      carProbe = &car->AddComponent<ContactProbe>("car");
      carCollider = &car->AddChild("Shell").AddComponent<engine::BoxCollider>(Vec3(1, 1, 2),
                                                                              Vec3(0, 0.5f, 0));
      wall = &scene.CreateRoot("Wall");
      wall->GetTransform().SetPosition({0, 0, 6});
      wall->GetTransform().SetEulerAngles({0, wallYaw, 0});
      wallCollider =
          &wall->AddComponent<engine::BoxCollider>(Vec3(40, 3, wallThickness), Vec3(0, 1.5f, 0));
      wall->AddComponent<ContactProbe>("wall");
    });
  }
  float CarFront() const { return car->GetTransform().Position().z + 1; }

  engine::SceneObject* car = nullptr;
  engine::SceneObject* wall = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::BoxCollider* carCollider = nullptr;
  engine::BoxCollider* wallCollider = nullptr;
  ContactProbe* carProbe = nullptr;
};

TEST_F(CollisionTest, CarHitsWallOnceOnBothSidesAndStopsThere) {
  Build();
  body->SetVelocity({0, 0, 10});
  Frames(120);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.hit:Wall", "wall.hit:Shell"));
  // Stopped at the wall, within the solver's contact margin, without bouncing back.
  EXPECT_NEAR(CarFront(), 5.5f, 0.05f);
  EXPECT_NEAR(body->Velocity().z, 0, 0.05f);

  const engine::Contact& contact = carProbe->lastContact;
  EXPECT_EQ(contact.collider, carCollider);
  EXPECT_EQ(contact.other, wallCollider);
  EXPECT_EQ(contact.otherBody, nullptr);
  EXPECT_NEAR(contact.normal.z, -1, 1e-4f);  // from the wall towards the car
  EXPECT_NEAR(contact.relativeVelocity.z, 10, 1e-3f);
  EXPECT_NEAR(contact.point.z, 5.5f, 0.2f);
  const engine::Contact& wallSide = wall->GetComponent<ContactProbe>()->lastContact;
  EXPECT_EQ(wallSide.otherBody, body);
  EXPECT_NEAR(wallSide.normal.z, 1, 1e-4f);
  EXPECT_NEAR(wallSide.relativeVelocity.z, -10, 1e-3f);
}

TEST_F(CollisionTest, PushingAgainstTheWallIsOneContactUntilTheCarBacksOff) {
  Build();
  body->SetVelocity({0, 0, 5});
  for (int i = 0; i < 120; ++i) {
    body->AddForce({0, 0, 5000});
    Frames(1);
  }
  EXPECT_THAT(TakeJournal(), ElementsAre("car.hit:Wall", "wall.hit:Shell"));
  EXPECT_LE(CarFront(), 5.5f + 1e-3f);

  body->SetVelocity({0, 0, -2});
  Frames(30);
  body->SetVelocity({0, 0, 4});
  Frames(30);  // the crate is hit at 0.375 s and has not reached the wall by 0.5 s
  EXPECT_THAT(TakeJournal(), ElementsAre("car.hit:Wall", "wall.hit:Shell"));
}

TEST_F(CollisionTest, FastCarsDoNotPassThroughWalls) {
  struct Case {
    float speed, wallYaw, wallThickness;
  };
  for (const Case& c : {Case{10, 0, 1}, Case{40, 0, 0.2f}, Case{25, 30, 0.5f}}) {
    SetUp();
    Build(c.wallYaw, c.wallThickness);
    body->SetVelocity({0, 0, c.speed});
    Frames(60);
    // A turned wall lets the car slide along it, but never through it.
    const Vec3 fromWall = car->GetTransform().Position() - wall->GetTransform().Position();
    EXPECT_LT(glm::dot(fromWall, wall->GetTransform().Forward()), -1)
        << c.speed << " m/s, yaw " << c.wallYaw;
    EXPECT_THAT(TakeJournal(), ElementsAre("car.hit:Wall", "wall.hit:Shell"))
        << c.speed << " m/s, yaw " << c.wallYaw;
  }
}

TEST_F(CollisionTest, SmallFastBallsDoNotTunnelThroughThinWalls) {
  for (float speed : {20.0f, 45.0f, 90.0f}) {
    SetUp();
    Build(/*wallYaw=*/0, /*wallThickness=*/0.2f);
    auto& ball = car->GetScene()->CreateRoot("Ball");
    ball.GetTransform().SetPosition({3, 0.2f, 0});
    ball.AddComponent<engine::SphereCollider>(0.2f);
    ball.AddComponent<engine::Rigidbody>().SetVelocity({0, 0, speed});
    Frames(30);
    EXPECT_NEAR(ball.GetTransform().Position().z, 5.9f - 0.2f, 0.05f) << speed << " m/s";
  }
}

// Two bodies moving on together stay one contact: they touch within the skin.
TEST_F(CollisionTest, AHeavyCarPushesALightBody) {
  Build();
  auto& crate = car->GetScene()->CreateRoot("Crate");
  crate.GetTransform().SetPosition({0, 0, 3});
  crate.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1), Vec3(0, 0.5f, 0));
  auto& crateBody = crate.AddComponent<engine::Rigidbody>();
  crateBody.mass = 10;
  crateBody.useGravity = false;
  body->SetVelocity({0, 0, 4});
  Frames(30);  // the crate is hit at 0.375 s and has not reached the wall by 0.5 s
  EXPECT_THAT(TakeJournal(), ElementsAre("car.hit:Crate"));
  // Momentum is kept and split so the two no longer close in on each other.
  EXPECT_NEAR(body->Velocity().z * 1000 + crateBody.Velocity().z * 10, 4000, 10);
  EXPECT_GE(crateBody.Velocity().z, body->Velocity().z - 1e-3f);
  EXPECT_GT(crate.GetTransform().Position().z, 3.4f);
}

TEST_F(CollisionTest, StaticAndKinematicSceneryNeverCollideWithEachOther) {
  Build();
  body->isKinematic = true;
  car->GetTransform().SetPosition({0, 0, 5});  // inside the wall
  Frames(10);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_EQ(car->GetTransform().Position().z, 5);
}

TEST_F(CollisionTest, CollidersOfOneBodyDoNotMeet) {
  Build();
  car->AddChild("Bumper").AddComponent<engine::BoxCollider>(Vec3(1, 0.5f, 0.5f), Vec3(0, 0.5f, 1));
  Frames(30);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_NEAR(car->GetTransform().Position().z, 0, 1e-6f);
}

// Throws from its collision hook, as a faulty game component might.
TEST_F(CollisionTest, ExceptionInACollisionHookIsLoggedAndTheLoopGoesOn) {
  Build();
  car->AddComponent<ContactProbe>("faulty", /*throwsOnCollision=*/true);
  car->AddComponent<ContactProbe>("later");
  body->SetVelocity({0, 0, 10});
  Frames(120);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("car.hit:Wall", "faulty.hit:Wall", "later.hit:Wall", "wall.hit:Shell"));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_NE(engine::Log::Lines().back().text.find("ContactProbe.collision began"),
            std::string::npos);
  EXPECT_NEAR(CarFront(), 5.5f, 0.05f);
}

TEST_F(CollisionTest, SphereStopsAgainstABox) {
  Build();
  auto& ball = car->GetScene()->CreateRoot("Ball");
  ball.GetTransform().SetPosition({3, 0.5f, 6 - 0.5f - 2});
  ball.AddComponent<engine::SphereCollider>(0.5f);
  auto& ballBody = ball.AddComponent<engine::Rigidbody>();
  ballBody.SetVelocity({0, 0, 8});
  Frames(60);
  EXPECT_NEAR(ball.GetTransform().Position().z, 5, 0.05f);
  EXPECT_THAT(TakeJournal(), ElementsAre("wall.hit:Ball"));
}

// A body asleep on scenery still touches it: resting is one contact, however long.
TEST_F(CollisionTest, ABoxRestingOnAPlatformTouchesItOnce) {
  Build();
  auto& crate = car->GetScene()->CreateRoot("Crate");
  crate.GetTransform().SetPosition({-6, 3, 0});
  crate.GetTransform().SetEulerAngles({0, 20, 0});
  crate.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
  crate.AddComponent<engine::Rigidbody>();
  auto& platform = car->GetScene()->CreateRoot("Platform");
  platform.GetTransform().SetPosition({-6, 0.5f, 0});
  platform.AddComponent<engine::BoxCollider>(Vec3(3, 1, 3));
  platform.AddComponent<ContactProbe>("platform");
  Frames(600);
  EXPECT_THAT(TakeJournal(), ElementsAre("platform.hit:Crate"));
  EXPECT_NEAR(crate.GetTransform().Position().y, 1.5f, 0.02f);
}

}  // namespace
}  // namespace test
