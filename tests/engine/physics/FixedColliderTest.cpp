// The physics world looks again only at the fixed colliders below a transform set since its
// last sync, or whose own numbers changed. Whatever way a fixed collider is changed after
// many unchanged steps, the next query and the next step must see it where it is now.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContactProbe.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace test {
namespace {

using engine::Physics;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first solid collider on a line through the trigger zone, or "" for none.
std::string InZone() {
  const auto hit = Physics::Raycast({5, 1, -20}, {0, 0, 1}, 40);
  return hit ? hit->collider->Object().Name() : "";
}

// What the cases change.
struct Yard {
  engine::SceneObject* holder = nullptr;
  engine::SceneObject* crate = nullptr;
  engine::SceneObject* shelf = nullptr;
  engine::BoxCollider* box = nullptr;
  engine::SphereCollider* sphere = nullptr;
  std::vector<engine::SceneObject*> posts;
};

class FixedColliderTest : public SceneFixture {
 protected:
  // A trigger zone around x = 5, a crate on a holder and a ball beside it, and a row of
  // posts far away; all of it fixed scenery.
  void Build() {
    Load("Yard", [&](engine::Scene& scene) {
      auto& zone = scene.CreateRoot("Zone");
      zone.GetTransform().SetPosition({5, 0, 0});
      zone.AddComponent<engine::BoxCollider>(Vec3(2, 2, 6), Vec3(0, 1, 0)).isTrigger = true;
      zone.AddComponent<ContactProbe>("zone");
      yard.holder = &scene.CreateRoot("Holder");
      yard.crate = &yard.holder->AddChild("Crate");
      yard.crate->GetTransform().SetLocalPosition({0, 1, 0});
      yard.box = &yard.crate->AddComponent<engine::BoxCollider>();
      auto& ball = scene.CreateRoot("Ball");
      ball.GetTransform().SetPosition({-5, 1, 0});
      yard.sphere = &ball.AddComponent<engine::SphereCollider>(0.5f);
      yard.shelf = &scene.CreateRoot("Shelf");
      yard.shelf->GetTransform().SetPosition({5, 0, 0});
      yard.posts.clear();
      for (int i = 0; i < 70; ++i) {
        auto& post = scene.CreateRoot("Post");
        post.GetTransform().SetPosition({static_cast<float>(i) * 2, 1, 60});
        post.AddComponent<engine::BoxCollider>();
        yard.posts.push_back(&post);
      }
    });
  }

  Yard yard;
};

TEST_F(FixedColliderTest, AChangeAfterManyStillStepsIsSeenByTheNextQueryAndStep) {
  struct Case {
    const char* name;
    const char* seen;  // the collider that comes into the zone
    // Whether a query before the next step sees it too: a transform set or the scene
    // changed. A collider's own numbers, plain fields, are read again by the next step.
    bool atOnce;
    std::function<void(Yard&)> change;
  };
  const std::vector<Case> cases = {
      {"crate moved", "Crate", true,
       [](auto& t) {
         t.crate->GetTransform().SetPosition({5, 1, 0});
       }},
      {"holder moved", "Crate", true,
       [](auto& t) {
         t.holder->GetTransform().SetPosition({5, 0, 0});
       }},
      {"holder scaled", "Crate", true,
       [](auto& t) {
         t.holder->GetTransform().SetLocalScale({12, 1, 1});
       }},
      {"box grown", "Crate", false,
       [](auto& t) {
         t.box->size = {11, 1, 1};
       }},
      {"box centre moved", "Crate", false,
       [](auto& t) {
         t.box->center = {5, 0, 0};
       }},
      {"ball grown", "Ball", false, [](auto& t) { t.sphere->radius = 10.5f; }},
      {"crate disabled, moved and enabled again", "Crate", true,
       [](auto& t) {
         t.box->SetEnabled(false);
         t.crate->GetTransform().SetPosition({5, 1, 0});
         t.box->SetEnabled(true);
       }},
      {"a dormant crate put on the shelf", "Spare", true,
       [](auto& t) {
         auto spare = std::make_unique<engine::SceneObject>("Spare");
         spare->GetTransform().SetLocalPosition({0, 1, 0});
         spare->AddComponent<engine::BoxCollider>();
         t.shelf->AdoptChild(std::move(spare));
       }},
      // More transforms set than the world's log of moves holds: the crate's move is
      // the oldest and has left it.
      {"crate moved, then every post", "Crate", true,
       [](auto& t) {
         t.crate->GetTransform().SetPosition({5, 1, 0});
         for (engine::SceneObject* post : t.posts) post->GetTransform().SetPosition({0, 1, 70});
       }},
      // A move looked at by a query, then the same transform set again.
      {"crate moved, asked about, moved again", "Crate", true,
       [](auto& t) {
         t.crate->GetTransform().SetPosition({2, 1, 0});
         EXPECT_EQ(InZone(), "");
         t.crate->GetTransform().SetPosition({5, 1, 0});
       }},
  };
  for (const Case& c : cases) {
    for (const bool queryFirst : {true, false}) {
      if (queryFirst && !c.atOnce) continue;
      SCOPED_TRACE(std::string(c.name) + (queryFirst ? ", query first" : ", step first"));
      engine::Engine::Reset();
      Build();
      Frames(120);
      EXPECT_EQ(InZone(), "");
      EXPECT_THAT(TakeJournal(), IsEmpty());
      c.change(yard);
      if (queryFirst) {
        EXPECT_EQ(InZone(), c.seen);
      }
      Frames(1);
      EXPECT_THAT(TakeJournal(), ElementsAre(std::string("zone.enter:") + c.seen));
      EXPECT_EQ(InZone(), c.seen);
    }
  }
}

// Grows a box when something enters its object's trigger.
class GrowsOnEnter : public engine::Component {
 public:
  explicit GrowsOnEnter(engine::BoxCollider& box) : box_(box) {}
  void OnTriggerEntered(engine::Collider&) override { box_.size = {1, 1, 9}; }

 private:
  engine::BoxCollider& box_;
};

// A frame runs two steps, and between them only the hooks of the first step's events: a
// collider reshaped by one of them must be seen by the second step of the same frame.
TEST_F(FixedColliderTest, AColliderReshapedByAHookIsSeenByTheNextStepOfTheFrame) {
  engine::SceneObject* car = nullptr;
  Load("Yard", [&](engine::Scene& scene) {
    car = &scene.CreateRoot("Car");
    car->GetTransform().SetPosition({-20, 1, 0});
    car->AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& gate = scene.CreateRoot("Gate");
    gate.GetTransform().SetPosition({20, 1, 0});
    auto& bar = gate.AddComponent<engine::BoxCollider>();
    auto& zone = scene.CreateRoot("Zone");
    zone.GetTransform().SetPosition({0, 1, 0});
    zone.AddComponent<engine::BoxCollider>(Vec3(2, 2, 2)).isTrigger = true;
    zone.AddComponent<GrowsOnEnter>(bar);
    auto& far = scene.CreateRoot("FarZone");
    far.GetTransform().SetPosition({20, 1, 4});
    far.AddComponent<engine::BoxCollider>(Vec3(2, 2, 2)).isTrigger = true;
    far.AddComponent<ContactProbe>("far");
  });
  Frames(120);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  car->GetTransform().SetPosition({0, 1, 0});  // seen by the frame's first step
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("far.enter:Gate"));
}

}  // namespace
}  // namespace test
