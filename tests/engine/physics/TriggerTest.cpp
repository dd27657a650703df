#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ContactProbe.h"
#include "engine/Destroy.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace test {
namespace {

using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds a trigger sphere to its own object before its first frame, the way a reacting
// prop does, in the prop's local units.
class AddsTriggerSphere : public engine::Component {
 public:
  void BeforeFirstFrame() override {
    auto& sphere = Object().AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 100;
  }
};

class TriggerTest : public SceneFixture {
 protected:
  // A car body driving along +x from the origin, and a 2 m trigger box at x = 5.
  void Build() {
    Load("Finish", [&](engine::Scene& scene) {
      car = &scene.CreateRoot("Car");
      body = &car->AddComponent<engine::Rigidbody>();
      body->useGravity = false;  // glides without friction
      car->AddComponent<engine::BoxCollider>(Vec3(1, 1, 1), Vec3(0, 0.5f, 0));
      car->AddComponent<ContactProbe>("car");
      line = &scene.CreateRoot("Line");
      line->GetTransform().SetPosition({5, 0, 0});
      auto& volume = line->AddComponent<engine::BoxCollider>(Vec3(2, 2, 6), Vec3(0, 1, 0));
      volume.isTrigger = true;
      line->AddComponent<ContactProbe>("line");
    });
  }
  float CarX() const { return car->GetTransform().Position().x; }
  // The same car body, standing at `at`.
  void AddCar(engine::Scene& scene, Vec3 at) {
    car = &scene.CreateRoot("Car");
    car->GetTransform().SetPosition(at);
    body = &car->AddComponent<engine::Rigidbody>();
    body->useGravity = false;  // glides without friction
    car->AddComponent<engine::BoxCollider>(Vec3(1, 1, 1), Vec3(0, 0.5f, 0));
  }

  engine::SceneObject* car = nullptr;
  engine::SceneObject* line = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(TriggerTest, EnterOnceWhileInsideAndLeaveOnceWhenOut) {
  Build();
  body->SetVelocity({3, 0, 0});
  while (CarX() < 3.5f - 0.06f) Frames(1);  // the car's front is at the line's edge
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Frames(3);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
  Frames(30);  // inside
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_NEAR(body->Velocity().x, 3, 1e-6f) << "triggers do not stop bodies";
  while (CarX() < 6.5f + 0.06f) Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Line", "line.leave:Car"));
  Frames(60);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

// A car frozen in its parking bay at the finish stays in the bay.
TEST_F(TriggerTest, ABodyTurnedKinematicInsideStaysInside) {
  Build();
  body->SetVelocity({3, 0, 0});
  while (CarX() < 5) Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
  body->isKinematic = true;
  Frames(120);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_LT(CarX(), 5.1f);
}

// Overlap is decided on the shapes' true extents, to within a couple of centimetres.
TEST_F(TriggerTest, OverlapStartsAtTheShapesSurfaces) {
  struct Case {
    const char* shape;
    float gap;  // metres between the surfaces along x; negative: overlapping
    bool overlaps;
  };
  const Case cases[] = {{"sphere", -0.02f, true},     {"sphere", 0.02f, false},
                        {"box", -0.02f, true},        {"box", 0.02f, false},
                        {"turned box", -0.02f, true}, {"turned box", 0.02f, false}};
  for (const Case& c : cases) {
    SetUp();
    Build();
    const std::string shape = c.shape;
    auto& visitor = car->GetScene()->CreateRoot("Visitor");
    visitor.AddComponent<ContactProbe>("visitor");
    // The line's volume is 2 wide in x around x = 5, so its face is at x = 6.
    if (shape == "sphere") {
      visitor.GetTransform().SetPosition({6.5f + c.gap, 1, 0});
      visitor.AddComponent<engine::SphereCollider>(0.5f);
    } else {
      const float half = shape == "box" ? 0.5f : std::sqrt(0.5f);  // a unit box at 45 degrees
      visitor.GetTransform().SetPosition({6 + half + c.gap, 1, 0});
      if (shape != "box") visitor.GetTransform().SetEulerAngles({0, 45, 0});
      visitor.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
    }
    Frames(1);
    const auto journal = TakeJournal();
    const bool entered =
        std::find(journal.begin(), journal.end(), "visitor.enter:Line") != journal.end();
    EXPECT_EQ(entered, c.overlaps) << c.shape << " " << c.gap;
  }
}

TEST_F(TriggerTest, CollidersWithoutABodyTriggerToo) {
  Build();
  Destroy(*body);
  Frames(1);
  car->GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
  car->GetTransform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Line", "line.leave:Car"));
}

TEST_F(TriggerTest, SphereTriggerAddedAtRunTimeUsesItsObjectsScale) {
  Build();
  auto& prop = car->GetScene()->CreateRoot("Prop");
  prop.GetTransform().SetPosition({0, 0.5f, 5});
  prop.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});  // radius 100 is 1 m
  prop.AddComponent<AddsTriggerSphere>();
  prop.AddComponent<ContactProbe>("prop");
  Frames(1);
  ASSERT_NE(prop.GetComponent<engine::SphereCollider>(), nullptr);
  EXPECT_THAT(TakeJournal(), IsEmpty());

  body->SetVelocity({0, 0, 2});
  Frames(60);  // front at z = 2.5: still 1.5 m from the sphere
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Frames(60);  // front at z = 4.5, inside it
  EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Prop", "prop.enter:Car"));
}

TEST_F(TriggerTest, DeactivatingEitherSideReportsLeavingOnce) {
  for (bool hideLine : {true, false}) {
    SetUp();
    Build();
    car->GetTransform().SetPosition({5, 0, 0});
    body->useGravity = false;
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
    (hideLine ? line : car)->SetActive(false);
    Frames(2);
    // Only the side still active hears it.
    if (hideLine)
      EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Line"));
    else
      EXPECT_THAT(TakeJournal(), ElementsAre("line.leave:Car"));
    (hideLine ? line : car)->SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
  }
}

TEST_F(TriggerTest, DisablingTheTriggerColliderReportsLeavingToBothSides) {
  Build();
  car->GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  TakeJournal();
  line->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Line", "line.leave:Car"));
}

// Destroys its own object when a car leaves it, as a hit prop does.
class DestroyedWhenLeft : public engine::Component {
 public:
  void OnTriggerLeft(engine::Collider&) override { engine::Destroy(Object()); }
};

TEST_F(TriggerTest, DestroyingASideReportsLeavingAtTheFramesEnd) {
  Build();
  car->GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  TakeJournal();
  // Destroyed during a frame, from a hook, like every game-side destroy.
  line->AddComponent<DestroyedWhenLeft>();
  struct DestroyOnFrame : engine::Component {
    engine::SceneObject* target = nullptr;
    void OnFrame() override {
      if (target) engine::Destroy(*std::exchange(target, nullptr));
    }
  };
  car->GetScene()->CreateRoot("Destroyer").AddComponent<DestroyOnFrame>().target = line;
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Line"));
  EXPECT_EQ(car->GetScene()->Find("Line"), nullptr);
  Frames(5);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TriggerTest, TriggerThatDestroysItselfWhenLeftGoesOnce) {
  Build();
  line->AddComponent<DestroyedWhenLeft>();
  body->SetVelocity({3, 0, 0});
  Frames(240);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("car.enter:Line", "line.enter:Car", "car.leave:Line", "line.leave:Car"));
  EXPECT_EQ(car->GetScene()->Find("Line"), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TriggerTest, TearingTheSceneDownReportsNothing) {
  Build();
  car->GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  TakeJournal();
  engine::Engine::Reset();
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

// The world keeps what it placed until the scene's transforms or colliders change: every
// way game code can move or reshape a resting collider must still reach the solver.
TEST_F(TriggerTest, RestingCollidersMovedOrReshapedByGameCodeReachTheTrigger) {
  struct Case {
    const char* name;
    bool onBody;  // the crate is a part of a resting body rather than scenery
    std::function<void(engine::SceneObject& stack, engine::SceneObject& crate)> change;
  };
  const std::vector<Case> cases = {
      {"crate moved", false,
       [](auto&, auto& crate) {
         crate.GetTransform().SetPosition({5, 1, 0});
       }},
      {"parent moved", false,
       [](auto& stack, auto&) {
         stack.GetTransform().SetPosition({5, 0, 0});
       }},
      {"parent scaled", false,
       [](auto& stack, auto&) {
         stack.GetTransform().SetLocalScale({10, 1, 1});
       }},
      {"box grown", false,
       [](auto&, auto& crate) {
         crate.template GetComponent<engine::BoxCollider>()->size = {9, 1, 1};
       }},
      {"centre moved", false,
       [](auto&, auto& crate) {
         crate.template GetComponent<engine::BoxCollider>()->center = {5, 0, 0};
       }},
      {"part of a sleeping body moved", true,
       [](auto&, auto& crate) {
         crate.GetTransform().SetLocalPosition({5, 0.5f, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    engine::SceneObject* stack = nullptr;
    engine::SceneObject* crate = nullptr;
    Load("Yard", [&](engine::Scene& scene) {
      auto& line = scene.CreateRoot("Line");
      line.GetTransform().SetPosition({5, 0, 0});
      line.AddComponent<engine::BoxCollider>(Vec3(2, 2, 6), Vec3(0, 1, 0)).isTrigger = true;
      line.AddComponent<ContactProbe>("line");
      stack = &scene.CreateRoot("Stack");
      if (c.onBody) stack->AddComponent<engine::Rigidbody>();
      crate = &stack->AddChild("Crate");
      crate->GetTransform().SetLocalPosition({0, c.onBody ? 0.5f : 1.0f, 0});
      crate->AddComponent<engine::BoxCollider>();
    });
    Frames(c.onBody ? 300 : 5);  // a body falls asleep after two seconds at rest
    EXPECT_THAT(TakeJournal(), IsEmpty());
    c.change(*stack, *crate);
    Frames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("line.enter:Crate"));
  }
}

// A prop at rest keeps its overlaps from step to step; whatever comes near or leaves
// while it sleeps must still be seen, and so must a body that falls asleep inside it
// and is then woken and pushed out.
TEST_F(TriggerTest, ASleepingPropsTriggerSeesBodiesComeRestAndGo) {
  engine::SceneObject* prop = nullptr;
  Load("Yard", [&](engine::Scene& scene) {
    car = &scene.CreateRoot("Car");
    car->GetTransform().SetPosition({-6, 0, 0});
    body = &car->AddComponent<engine::Rigidbody>();
    body->useGravity = false;  // glides without friction
    car->AddComponent<engine::BoxCollider>(Vec3(1, 1, 1), Vec3(0, 0.5f, 0));
    car->AddComponent<ContactProbe>("car");
    prop = &scene.CreateRoot("Bin");
    prop->AddComponent<engine::Rigidbody>();
    prop->AddComponent<engine::BoxCollider>(Vec3(0.5f, 0.5f, 0.5f), Vec3(0, 0.25f, 0));
    auto& sphere = prop->AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 2;
    prop->AddComponent<ContactProbe>("bin");
  });
  Frames(300);  // both fall asleep
  EXPECT_THAT(TakeJournal(), IsEmpty());
  car->GetTransform().SetPosition({1.5f, 0, 0});  // teleported in beside the bin
  Frames(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Bin", "bin.enter:Car"));
  Frames(300);  // asleep inside
  EXPECT_THAT(TakeJournal(), IsEmpty());
  body->SetVelocity({0, 0, 6});  // woken and sent away
  Frames(120);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Bin", "bin.leave:Car"));
}

// A finish line lying on two slabs overlaps them for good: those answers are kept while
// nothing at rest changes, and the car driving through again and again must still be seen
// each time. Pairs that begin in one step are told in scene order, pairs that end in one
// step oldest first.
TEST_F(TriggerTest, ALineOnItsSlabsSeesACarComeAndGoEveryTime) {
  engine::SceneObject* volume = nullptr;
  Load("Street", [&](engine::Scene& scene) {
    AddCar(scene, {0, 1, 0});
    car->AddComponent<ContactProbe>("car");
    volume = &scene.CreateRoot("Line");
    volume->GetTransform().SetPosition({5, 0, 0});
    volume->AddComponent<engine::BoxCollider>(Vec3(2, 2, 6), Vec3(0, 1, 0)).isTrigger = true;
    volume->AddComponent<ContactProbe>("line");
    for (const char* name : {"SlabA", "SlabB"}) {
      auto& slab = scene.CreateRoot(name);
      slab.GetTransform().SetPosition({5, 0, name[4] == 'A' ? -2.0f : 2.0f});
      slab.AddComponent<engine::BoxCollider>(Vec3(4, 0.5f, 3));
    }
  });
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("line.enter:SlabA", "line.enter:SlabB"));
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    const float towards = pass % 2 == 0 ? 6.0f : -6.0f;
    body->SetVelocity({towards, 0, 0});
    Frames(50);  // half way
    EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
    Frames(50);
    EXPECT_THAT(TakeJournal(), ElementsAre("car.leave:Line", "line.leave:Car"));
  }
  body->SetVelocity({-6, 0, 0});
  Frames(50);
  EXPECT_THAT(TakeJournal(), ElementsAre("car.enter:Line", "line.enter:Car"));
  volume->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("line.leave:SlabA", "line.leave:SlabB", "car.leave:Line",
                                         "line.leave:Car"));
}

// A trigger carried by a moving body is placed again every step: what it passes must be
// met afresh, though nothing at rest changed.
TEST_F(TriggerTest, ACarriedTriggerMeetsWhatItPasses) {
  Load("Street", [&](engine::Scene& scene) {
    AddCar(scene, {0, 1, 0});
    auto& reach = car->AddChild("Reach");
    reach.AddComponent<engine::SphereCollider>(2.0f).isTrigger = true;
    reach.AddComponent<ContactProbe>("reach");
    auto& post = scene.CreateRoot("Post");
    post.GetTransform().SetPosition({10, 1, 1.8f});  // beside the car's path
    post.AddComponent<engine::BoxCollider>(Vec3(0.5f, 2, 0.5f));
  });
  Frames(10);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  body->SetVelocity({6, 0, 0});
  while (CarX() < 10) Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("reach.enter:Post"));
  while (CarX() < 14) Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("reach.leave:Post"));
}

}  // namespace
}  // namespace test
