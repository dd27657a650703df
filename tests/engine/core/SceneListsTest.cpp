// The scene keeps its lists of components between frames: each change of the scene must
// show in the next lookup and the next frame, in depth-first order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Destroy.h"
#include "engine/physics/BoxCollider.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace test {
namespace {

// Carries only a name, so that the result of a lookup can be compared as a list of strings.
class Named : public engine::Component {
 public:
  explicit Named(std::string name) : name(std::move(name)) {}
  std::string name;
};

// Keeps the order in which the scene returns the components, so callers check the order as well as
// the content.
std::vector<std::string> Names(const engine::Scene& scene, bool includeInactive = false) {
  std::vector<std::string> names;
  for (const Named* each : scene.FindComponents<Named>(includeInactive))
    names.push_back(each->name);
  return names;
}

// A change of the scene and what the lists hold after it: of active objects, of all.
struct ListStep {
  const char* what;
  // Runs only when the loop reaches the step, not when the table is built.
  std::function<void()> change;
  std::vector<std::string> active;
  std::vector<std::string> all;
};

class SceneListsTest : public SceneFixture {};

TEST_F(SceneListsTest, LookupsFollowEveryChangeOfTheScene) {
  engine::SceneObject* first = nullptr;
  engine::SceneObject* second = nullptr;
  engine::Scene& scene = Load("Lists", [&](engine::Scene& built) {
    first = &built.CreateRoot("First");
    first->AddComponent<Named>("a");
    second = &built.CreateRoot("Second");
    second->AddComponent<Named>("c");
  });
  // One step sets each of these and a later step reads it. The functions capture them by
  // reference, so the steps must run in the order of the table.
  engine::SceneObject* child = nullptr;
  engine::Component* extra = nullptr;
  const ListStep steps[] = {
      {"as loaded", [] {}, {"a", "c"}, {"a", "c"}},
      {"a child of the first root comes before the second root",
       [&] { (child = &first->AddChild("Child"))->AddComponent<Named>("b"); },
       {"a", "b", "c"},
       {"a", "b", "c"}},
      {"deactivated", [&] { first->SetActive(false); }, {"c"}, {"a", "b", "c"}},
      {"shown again", [&] { first->SetActive(true); }, {"a", "b", "c"}, {"a", "b", "c"}},
      {"a component added to an object",
       [&] { extra = &second->AddComponent<Named>("d"); },
       {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      // Marked objects stay until the frame's end.
      {"destroyed, before the frame ends",
       [&] { engine::Destroy(*child); },
       {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"destroyed, after the frame", [&] { Frames(1); }, {"a", "c", "d"}, {"a", "c", "d"}},
      {"a component destroyed",
       [&] {
         // Only the component d goes; its object stays and still holds c.
         engine::Destroy(*extra);
         Frames(1);
       },
       {"a", "c"},
       {"a", "c"}},
  };
  for (const ListStep& step : steps) {
    Names(scene);  // a lookup before the change must not hide it
    step.change();
    // The lookup of active objects and the lookup of all follow each other with no change between
    // them, so a list kept for one must not be returned for the other.
    EXPECT_THAT(Names(scene), ElementsAreArray(step.active)) << step.what;
    EXPECT_THAT(Names(scene, true), ElementsAreArray(step.all)) << step.what;
  }
}

// Lists the name of the object that holds each collider. The test gives an object at most one
// collider, so each name stands for one collider.
std::vector<std::string> ColliderObjects(const engine::Scene& scene, bool includeInactive) {
  std::vector<std::string> names;
  for (const engine::BoxCollider* each : scene.FindComponents<engine::BoxCollider>(includeInactive))
    names.push_back(each->Object().Name());
  return names;
}

// Lists of colliders are kept across changes of other objects and follow their own.
TEST_F(SceneListsTest, ListsOfCollidersFollowTheChangesOfColliders) {
  // Hud starts without a collider, so hiding and showing it must leave both lists as they are. It
  // gets one later and then comes first, being the first root.
  engine::SceneObject* hud = nullptr;
  engine::SceneObject* walls = nullptr;
  engine::Scene& scene = Load("Colliders", [&](engine::Scene& built) {
    hud = &built.CreateRoot("Hud");
    walls = &built.CreateRoot("Walls");
    walls->AddChild("A").AddComponent<engine::BoxCollider>();
    built.CreateRoot("B").AddComponent<engine::BoxCollider>();
  });
  // Set by the step that adds C and used by the last step. C is added below Walls after A, so
  // depth-first order puts it between A and B, although B was in the scene before it.
  engine::SceneObject* hidden = nullptr;
  const ListStep steps[] = {
      {"as loaded", [] {}, {"A", "B"}, {"A", "B"}},
      {"the HUD hidden", [&] { hud->SetActive(false); }, {"A", "B"}, {"A", "B"}},
      {"the walls hidden", [&] { walls->SetActive(false); }, {"B"}, {"A", "B"}},
      {"a collider added below the hidden walls",
       [&] { (hidden = &walls->AddChild("C"))->AddComponent<engine::BoxCollider>(); },
       {"B"},
       {"A", "C", "B"}},
      {"the HUD shown", [&] { hud->SetActive(true); }, {"B"}, {"A", "C", "B"}},
      {"the walls shown", [&] { walls->SetActive(true); }, {"A", "C", "B"}, {"A", "C", "B"}},
      {"a collider under the HUD",
       [&] { hud->AddComponent<engine::BoxCollider>(); },
       {"Hud", "A", "C", "B"},
       {"Hud", "A", "C", "B"}},
      {"one destroyed, after the frame",
       [&] {
         engine::Destroy(*hidden);
         Frames(1);
       },
       {"Hud", "A", "B"},
       {"Hud", "A", "B"}},
  };
  for (const ListStep& step : steps) {
    ColliderObjects(scene, false);  // a lookup before the change must not hide it
    step.change();
    // While Walls is hidden its colliders are missing here but present in the full list: after C
    // is added the two are B alone, and A, C, B.
    EXPECT_THAT(ColliderObjects(scene, false), ElementsAreArray(step.active)) << step.what;
    EXPECT_THAT(ColliderObjects(scene, true), ElementsAreArray(step.all)) << step.what;
  }
}

TEST_F(SceneListsTest, ComponentsAddedToARunningSceneRunInSceneOrder) {
  engine::SceneObject* first = nullptr;
  Load("Running", [&](engine::Scene& scene) {
    first = &scene.CreateRoot("First");
    first->AddComponent<Probe>("a");
    scene.CreateRoot("Second").AddComponent<Probe>("c");
  });
  Frames(2);
  // Drops the hooks from the start of a and c, so the next journal holds only what follows the
  // addition of b.
  TakeJournal();
  // The new probe gets its created, enabled and first hooks before the frame hook of any probe. It
  // then runs between a and c, its place in the tree, and not last as the newest.
  first->AddChild("Child").AddComponent<Probe>("b");
  Frames(1);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("b.created", "b.enabled", "b.first", "a.frame", "b.frame", "c.frame"));
  // Deactivating the parent reaches the child too: a and b both hear the disabling, parent first,
  // and get no frame hook afterwards.
  first->SetActive(false);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a.disabled", "b.disabled", "c.frame"));
}

// Enables a started component later in the frame order from its own frame hook.
class Enabler : public engine::Component {
 public:
  engine::Component* target = nullptr;
  void OnFrame() override {
    // The target stays null until the test sets it, which lets the test choose the frame in which
    // the enabling happens.
    if (target) target->SetEnabled(true);
  }
};

TEST_F(SceneListsTest, AComponentEnabledDuringTheFrameRunsInThatFrame) {
  Enabler* enabler = nullptr;
  Probe* probe = nullptr;
  Load("Enable", [&](engine::Scene& scene) {
    // The enabler is the earlier root, so its frame hook runs before the turn of the probe comes
    // in the same frame.
    enabler = &scene.CreateRoot("Enabler").AddComponent<Enabler>();
    probe = &scene.CreateRoot("Probe").AddComponent<Probe>("p");
  });
  Frames(1);
  // The probe has already had its first frame, so enabling it again brings p.enabled and p.frame
  // but no second p.first.
  probe->SetEnabled(false);
  Frames(2);
  TakeJournal();
  enabler->target = probe;
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("p.enabled", "p.frame"));
}

TEST_F(SceneListsTest, AComponentEnabledLaterStartsInTheNextFrame) {
  Probe* probe = nullptr;
  Load("Late", [&](engine::Scene& scene) {
    probe = &scene.CreateRoot("Probe").AddComponent<Probe>("p");
    // Disabled while the scene is still being built, so in three frames the probe hears of its
    // creation and nothing else.
    probe->SetEnabled(false);
  });
  Frames(3);
  EXPECT_THAT(TakeJournal(), ElementsAre("p.created"));
  // The first-frame hook was held back, not lost: it comes after the enabling and ahead of the
  // frame hook. The frame after that brings p.frame alone, so it runs once.
  probe->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("p.enabled", "p.first", "p.frame"));
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("p.frame"));
}

}  // namespace
}  // namespace test
