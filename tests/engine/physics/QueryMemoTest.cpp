// The world keeps its last answers to rays and box sweeps while nothing they can meet has
// moved: the same query asked again after any such change must be answered afresh.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace test {
namespace {

using engine::BoxSweep;
using engine::Physics;
using engine::Vec3;

// How far ahead of the origin along z each query meets something; -1 for nothing.
float RayGap() {
  const auto hit = Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 100);
  return hit ? hit->distance : -1;
}

float SweepGap() {
  BoxSweep sweep;
  sweep.center = {0, 0.5f, 0};
  sweep.halfSize = {0.5f, 0.25f, 0.05f};
  sweep.maxDistance = 100;
  const auto hit = Physics::BoxCast(sweep);
  return hit ? hit->distance : -1;
}

class QueryMemoTest : public SceneFixture {};

TEST_F(QueryMemoTest, AnswersAreFoundAgainAfterAnythingTheyMeetChanged) {
  engine::SceneObject* wall = nullptr;
  engine::BoxCollider* wallBox = nullptr;
  engine::SceneObject* crate = nullptr;
  engine::Rigidbody* crateBody = nullptr;
  Load("Memo", [&](engine::Scene& scene) {
    wall = &scene.CreateRoot("Wall");
    wall->GetTransform().SetPosition({0, 1, 10.5f});  // near face at z = 10
    wallBox = &wall->AddComponent<engine::BoxCollider>(Vec3(4, 2, 1));
    // A crate held up above the path until it is let fall.
    crate = &scene.CreateRoot("Crate");
    crate->GetTransform().SetPosition({0, 4, 5.5f});
    crate->AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
    crateBody = &crate->AddComponent<engine::Rigidbody>();
    crateBody->isKinematic = true;
  });
  struct Step {
    const char* what;
    std::function<void()> change;
    float rayGap, sweepGap;  // -1: nothing
    float within = 0.01f;
  };
  const Step steps[] = {
      {"as loaded", [] {}, 10, 9.95f},
      {"a frame in which nothing moves", [&] { Frames(1); }, 10, 9.95f},
      {"the wall moved by its owner",
       [&] {
         wall->GetTransform().SetPosition({0, 1, 8.5f});
       },
       8, 7.95f},
      {"the wall made longer without a move",
       [&] {
         wallBox->size = {4, 2, 3};
         Frames(1);
       },
       7, 6.95f},
      {"the wall switched off", [&] { wallBox->SetEnabled(false); }, -1, -1},
      {"switched on again", [&] { wallBox->SetEnabled(true); }, 7, 6.95f},
      {"the kinematic crate moved into the path",
       [&] {
         crate->GetTransform().SetPosition({0, 0.5f, 5.5f});
       },
       5, 4.95f},
      {"the crate lifted and let fall: its steps move it",
       [&] {
         crate->GetTransform().SetPosition({0, 2.9f, 5.5f});
         crateBody->isKinematic = false;
         Frames(1);
       },
       7, 6.95f},
      // Landed, it may have turned a little.
      {"fallen into the path", [&] { Frames(60); }, 5, 4.95f, 0.2f},
  };
  for (const Step& step : steps) {
    RayGap();  // asked before the change, so an answer is kept
    SweepGap();
    step.change();
    EXPECT_NEAR(RayGap(), step.rayGap, step.within) << step.what;
    EXPECT_NEAR(SweepGap(), step.sweepGap, step.within) << step.what;
  }
}

}  // namespace
}  // namespace test
