// The physics world looks the scene up again only when a collider, body or wheel set (or an
// object holding one) changed. Each change of that kind must show in the next query, with
// changes of other objects (a HUD showing and hiding) in between that must not hide it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Destroy.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace test {
namespace {

using engine::Physics;
using engine::Vec3;

// The name of the first solid thing straight ahead of the origin, or "" for none.
std::string Ahead() {
  const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100);
  return hit ? hit->collider->Object().Name() : "";
}

class QueryViewTest : public SceneFixture {};

TEST_F(QueryViewTest, QueriesFollowEveryChangeOfAPhysicsPartAndOnlyThose) {
  engine::SceneObject* hud = nullptr;
  engine::SceneObject* holder = nullptr;
  engine::SceneObject* wall = nullptr;
  engine::Scene& scene = Load("View", [&](engine::Scene& built) {
    hud = &built.CreateRoot("Hud");
    hud->AddChild("Label");
    holder = &built.CreateRoot("Holder");
    wall = &holder->AddChild("Wall");
    wall->GetTransform().SetPosition({0, 1, 10});
    wall->AddComponent<engine::BoxCollider>(Vec3(4, 2, 1));
  });
  engine::BoxCollider* post = nullptr;
  engine::Rigidbody* body = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool physics;  // whether the physics version must change
    const char* ahead;
  };
  const Step steps[] = {
      {"as loaded", [] {}, false, "Wall"},
      {"the HUD hidden", [&] { hud->SetActive(false); }, false, "Wall"},
      {"the wall's holder hidden", [&] { holder->SetActive(false); }, true, ""},
      {"the HUD shown", [&] { hud->SetActive(true); }, false, ""},
      {"the holder shown again", [&] { holder->SetActive(true); }, true, "Wall"},
      {"a component added to the HUD", [&] { hud->AddComponent<engine::Component>(); }, false,
       "Wall"},
      {"a nearer collider added to an object",
       [&] {
         auto& object = scene.CreateRoot("Post");
         object.GetTransform().SetPosition({0, 1, 5});
         post = &object.AddComponent<engine::BoxCollider>(Vec3(1, 2, 1));
       },
       true, "Post"},
      {"the nearer collider disabled", [&] { post->SetEnabled(false); }, true, "Wall"},
      {"enabled again", [&] { post->SetEnabled(true); }, true, "Post"},
      {"a body added to the post",
       [&] { body = &post->Object().AddComponent<engine::Rigidbody>(); }, true, "Post"},
      {"the body made kinematic and the HUD hidden",
       [&] {
         body->isKinematic = true;
         hud->SetActive(false);
       },
       false, "Post"},
      {"a dormant tree with a collider adopted under the HUD",
       [&] {
         auto tree = std::make_unique<engine::SceneObject>("Gate");
         tree->GetTransform().SetPosition({0, 1, 3});
         tree->AddComponent<engine::BoxCollider>(Vec3(1, 2, 1));
         hud->SetActive(true);
         hud->AdoptChild(std::move(tree));
       },
       true, "Gate"},
      {"the gate made a trigger",
       [&] { hud->Child("Gate")->GetComponent<engine::BoxCollider>()->isTrigger = true; }, false,
       "Post"},
      // A destroyed object's colliders stop taking part at once, and go at the frame's end.
      {"the post destroyed", [&] { engine::Destroy(post->Object()); }, true, "Wall"},
      {"after the frame", [&] { Frames(1); }, true, "Wall"},
  };
  for (const Step& step : steps) {
    Ahead();  // a query before the change must not hide it
    const std::uint64_t version = scene.Version();
    const std::uint64_t physics = scene.PhysicsVersion();
    step.change();
    EXPECT_EQ(scene.PhysicsVersion() != physics, step.physics) << step.what;
    if (step.physics) {
      EXPECT_NE(scene.Version(), version) << step.what;
    }
    EXPECT_EQ(Ahead(), step.ahead) << step.what;
  }
}

// Queries skip bringing the world in line while only objects without physics parts moved;
// an object that comes to carry a collider counts from then on.
TEST_F(QueryViewTest, MovesAreSeenOnceTheMovedObjectCarriesACollider) {
  engine::SceneObject* hud = nullptr;
  engine::SceneObject* holder = nullptr;
  Load("Moves", [&](engine::Scene& built) {
    hud = &built.CreateRoot("Hud");
    holder = &built.CreateRoot("Holder");
  });
  EXPECT_EQ(Ahead(), "");
  const std::uint64_t stamp = engine::Transform::LatestPhysicsStamp();
  hud->GetTransform().SetPosition({3, 0, 0});
  holder->GetTransform().SetPosition({0, 0, 1});
  EXPECT_EQ(engine::Transform::LatestPhysicsStamp(), stamp) << "nothing physical moved";

  auto& wall = holder->AddChild("Wall");
  wall.GetTransform().SetLocalPosition({0, 1, 9.5f});
  wall.AddComponent<engine::BoxCollider>(Vec3(4, 2, 1));
  const auto distance = [] { return Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100)->distance; };
  EXPECT_NEAR(distance(), 10, 1e-3f);
  holder->GetTransform().SetPosition({0, 0, -3});
  EXPECT_NE(engine::Transform::LatestPhysicsStamp(), stamp);
  EXPECT_NEAR(distance(), 6, 1e-3f) << "the holder now carries the wall";
  hud->GetTransform().SetPosition({0, 0, 0});
  EXPECT_NEAR(distance(), 6, 1e-3f);
}

// A step leaves the world in line with the poses it wrote back, so the query after it need
// not bring the world in line; but not when something was moved before the step and after
// the world was last brought in line.
TEST_F(QueryViewTest, AfterAStepQueriesSeeTheStepsPosesAndAnyMoveBeforeIt) {
  engine::SceneObject* wall = nullptr;
  engine::SceneObject* crate = nullptr;
  engine::Scene& scene = Load("Steps", [&](engine::Scene& built) {
    wall = &built.CreateRoot("Wall");
    wall->GetTransform().SetPosition({0, 1, 10.5f});
    wall->AddComponent<engine::BoxCollider>(Vec3(4, 2, 1));
    crate = &built.CreateRoot("Crate");
    crate->GetTransform().SetPosition({5, 3, 0});
    crate->AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
    crate->AddComponent<engine::Rigidbody>();
  });
  const auto below = [](float x) {
    const auto hit = Physics::Raycast({x, 20, 0}, {0, -1, 0}, 100);
    return hit ? 20 - hit->distance : -1;
  };
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    // The falling crate's top, as the step left it.
    EXPECT_NEAR(below(5), crate->GetTransform().Position().y + 0.5f, 1e-4f) << frame;
  }

  engine::PhysicsWorld& world = scene.Physics();
  world.Sync(scene);
  wall->GetTransform().SetPosition({0, 1, 6.5f});
  world.Step(static_cast<float>(Physics::kStep));
  const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 6, 1e-4f) << "the wall moved between the sync and the step";
}

}  // namespace
}  // namespace test
