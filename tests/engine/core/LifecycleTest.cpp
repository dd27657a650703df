/*
 * Checks the order in which the engine calls component hooks while scenes load, run frames, change
 * and go away. Probe components write each hook to a shared journal, and TakeJournal hands over
 * what has gathered and empties it, so every check sees only what happened since the last one.
 * Loading creates and enables components at once, while first-frame and frame hooks wait for
 * Frames. Destruction and scene changes asked for inside a frame wait for its end. The last tests
 * cover templates, which stay dormant until copied, and asset folders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Assets.h"
#include "engine/Destroy.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace test {
namespace {

class LifecycleTest : public SceneFixture {};

// Records, when it starts, whether every probe of the scene had been created by then.
class CreatedBeforeAnyFirstFrame : public engine::Component {
 public:
  // Only ever goes from false to true, so one late probe is enough to fail the test.
  bool sawUncreated = false;
  void BeforeFirstFrame() override {
    // Probes on hidden objects are left out, since those are rightly not created until shown.
    for (auto* probe : Object().GetScene()->FindComponents<Probe>(true))
      sawUncreated |= !probe->IsCreated() && probe->Object().ActiveInHierarchy();
  }
};

TEST_F(LifecycleTest, SceneLoadCreatesDepthFirstThenStartsBeforeFirstFrame) {
  CreatedBeforeAnyFirstFrame* checker = nullptr;
  Load("Order", [&](engine::Scene& scene) {
    auto& a = scene.CreateRoot("A");
    // Sits first on the first root, so its first-frame hook runs before the others. If objects
    // were created and started one by one, b and c would still be uncreated at that moment.
    checker = &a.AddComponent<CreatedBeforeAnyFirstFrame>();
    a.AddComponent<Probe>("a1");
    a.AddComponent<Probe>("a2");
    // The child's probe must come before the one on the next root: b before c.
    a.AddChild("B").AddComponent<Probe>("b");
    scene.CreateRoot("C").AddComponent<Probe>("c");
  });
  // Each component is enabled right after its own creation, before the next one is created.
  EXPECT_THAT(TakeJournal(), ElementsAre("a1.created", "a1.enabled", "a2.created", "a2.enabled",
                                         "b.created", "b.enabled", "c.created", "c.enabled"));
  Frames(1);
  // Both rounds fall in one step: all first-frame hooks are through before the first frame hook
  // runs.
  EXPECT_THAT(TakeJournal(), ElementsAre("a1.first", "a2.first", "b.first", "c.first", "a1.frame",
                                         "a2.frame", "b.frame", "c.frame"));
  EXPECT_FALSE(checker->sawUncreated);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAndStartedOnlyOnceShown) {
  engine::SceneObject* model = nullptr;
  Load("Inactive", [&](engine::Scene& scene) {
    model = &scene.CreateRoot("Model");
    model->AddComponent<Probe>("m");
    // Switched off while the scene is still being built, so loading finds it hidden and calls no
    // hook on it.
    model->SetActive(false);
  });
  Frames(2);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  model->SetActive(true);
  // Both hooks run inside SetActive, without a step; the first-frame hook waits for the next
  // frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("m.created", "m.enabled"));
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("m.first", "m.frame"));
  model->SetActive(false);
  model->SetActive(true);
  Frames(1);
  // Created and started once only; re-showing only disables and enables.
  EXPECT_THAT(TakeJournal(), ElementsAre("m.disabled", "m.enabled", "m.frame"));
}

TEST_F(LifecycleTest, DeactivatingDisablesActiveDescendantsOnly) {
  engine::SceneObject* root = nullptr;
  Load("Deactivate", [&](engine::Scene& scene) {
    root = &scene.CreateRoot("Root");
    root->AddComponent<Probe>("root");
    root->AddChild("Shown").AddComponent<Probe>("shown");
    auto& hidden = root->AddChild("Hidden");
    hidden.AddComponent<Probe>("hidden");
    hidden.SetActive(false);
  });
  // Throws away the hooks from loading, so that only the effect of hiding is left to compare.
  TakeJournal();
  root->SetActive(false);
  // The parent comes before its child. The hidden probe was never enabled, so it has nothing to
  // disable.
  EXPECT_THAT(TakeJournal(), ElementsAre("root.disabled", "shown.disabled"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameButStaysCreated) {
  Probe* probe = nullptr;
  Load("Disable",
       [&](engine::Scene& scene) { probe = &scene.CreateRoot("A").AddComponent<Probe>("p"); });
  Frames(1);
  TakeJournal();
  // The frame that follows adds no entry, and enabling the probe again brings back its frame hook
  // without a second first-frame hook.
  probe->SetEnabled(false);
  Frames(1);
  probe->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("p.disabled", "p.enabled", "p.frame"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndSkipsNeverCreated) {
  engine::SceneObject* doomed = nullptr;
  class DestroyInFrame : public engine::Component {
   public:
    engine::SceneObject* target = nullptr;
    void OnFrame() override {
      // The pointer is cleared as it is handed over, so a later frame would not ask again for an
      // object that no longer exists.
      if (target) engine::Destroy(*std::exchange(target, nullptr));
      Journal().push_back("destroy requested");
    }
  };
  Load("Destroy", [&](engine::Scene& scene) {
    doomed = &scene.CreateRoot("Doomed");
    doomed->AddComponent<Probe>("d");
    auto& never = doomed->AddChild("Never");
    never.AddComponent<Probe>("never");
    never.SetActive(false);
    // Placed after the doomed root, so in each frame the doomed probe has its turn before this
    // one.
    scene.CreateRoot("Killer").AddComponent<DestroyInFrame>().target = doomed;
  });
  Frames(1);
  // The doomed probe's frame hook ran before the request in this frame; teardown waits
  // for the frame's end, and the probe that was never created gets no hook at all.
  EXPECT_THAT(TakeJournal(), ElementsAre("d.created", "d.enabled", "d.first", "d.frame",
                                         "destroy requested", "d.disabled", "d.destroyed"));
  // By the end of the same step the object can no longer be found by name either.
  EXPECT_EQ(engine::SceneManager::Active()->Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, OldSceneIsDestroyedBeforeTheNewOneIsCreated) {
  Load("First", [](engine::Scene& scene) { scene.CreateRoot("A").AddComponent<Probe>("old"); });
  // Registering only stores the builder; nothing is created until the scene is loaded.
  engine::SceneManager::Register(
      "Second", [](engine::Scene& scene) { scene.CreateRoot("B").AddComponent<Probe>("new"); });
  TakeJournal();
  // Called outside a frame, so the change is complete when the call returns.
  engine::SceneManager::LoadNow("Second");
  EXPECT_THAT(TakeJournal(),
              ElementsAre("old.disabled", "old.destroyed", "new.created", "new.enabled"));
  EXPECT_EQ(engine::SceneManager::ActiveName(), "Second");
}

TEST_F(LifecycleTest, BackgroundLoadActivatesOnlyWhenAllowed) {
  Load("Here", [](engine::Scene& scene) { scene.CreateRoot("A"); });
  engine::SceneManager::Register("There", [](engine::Scene& scene) { scene.CreateRoot("B"); });
  auto load = engine::SceneManager::LoadInBackground("There");
  // Set before the first step, as a load that may activate would replace the scene during the
  // frames below.
  load->allowActivation = false;
  Frames(5);
  EXPECT_EQ(engine::SceneManager::ActiveName(), "Here");
  // A load that is held back stops at 0.9; the rest is the activation itself.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  load->allowActivation = true;
  // One step after the permission is enough.
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveName(), "There");
  EXPECT_TRUE(load->IsDone());
}

TEST_F(LifecycleTest, ReplacingASceneDropsTheLoadsItHeldBack) {
  Load("Old", [](engine::Scene& scene) { scene.CreateRoot("A"); });
  engine::SceneManager::Register("Held", [](engine::Scene& scene) { scene.CreateRoot("H"); });
  engine::SceneManager::Register("Later", [](engine::Scene& scene) { scene.CreateRoot("L"); });
  auto held = engine::SceneManager::LoadInBackground("Held");
  held->allowActivation = false;
  Frames(2);
  // Loading the scene that is already active still replaces it and drops its waiting loads.
  engine::SceneManager::LoadNow("Old");
  // Nothing releases the old scene's held-back load any more; a new load must not wait
  // behind it.
  engine::SceneManager::LoadInBackground("Later");
  Frames(2);
  EXPECT_EQ(engine::SceneManager::ActiveName(), "Later");
  // The dropped load never counts as done, and its handle can still be asked.
  EXPECT_FALSE(held->IsDone());
}

TEST_F(LifecycleTest, LoadRequestedInsideAFrameHappensAtItsEnd) {
  class Switcher : public engine::Component {
    void OnFrame() override {
      // Changing scenes right here would destroy this component while its own hook is running. The
      // request therefore returns first, which is why "after request" leads the journal.
      engine::SceneManager::LoadNow("Next");
      Journal().push_back("after request");
    }
  };
  Load("Now", [](engine::Scene& scene) { scene.CreateRoot("A").AddComponent<Switcher>(); });
  engine::SceneManager::Register(
      "Next", [](engine::Scene& scene) { scene.CreateRoot("B").AddComponent<Probe>("next"); });
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("after request", "next.created", "next.enabled"));
}

TEST_F(LifecycleTest, ExceptionInHookIsLoggedWithComponentAndHookAndLoopGoesOn) {
  class Thrower : public engine::Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  Load("Throw", [](engine::Scene& scene) {
    auto& a = scene.CreateRoot("A");
    a.AddComponent<Thrower>();
    a.AddComponent<Probe>("after");
  });
  Frames(2);
  // One error for each of the two frames: a component that throws is called again in the next
  // frame.
  EXPECT_EQ(engine::Log::ErrorCount(), 2);
  // The text is made of component type, hook, object name and the exception's own message.
  EXPECT_EQ(engine::Log::Lines().back().text, "exception in Thrower.frame on 'A': boom");
  // The probe sits behind the thrower on the same object and still misses no frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("after.created", "after.enabled", "after.first",
                                         "after.frame", "after.frame"));
}

TEST_F(LifecycleTest, TemplateIsDormantAndItsCopyIsCreatedWhole) {
  // The copy's first component sees its sibling object already in place when created.
  class SeesChild : public engine::Component {
   public:
    // Looks for the child at the moment of creation, which fails if a copy were brought to life
    // piece by piece.
    void OnCreated() override {
      Journal().push_back(Object().Child("Part") ? "child present" : "child missing");
    }
  };
  engine::Template car("Car", [](engine::SceneObject& root) {
    root.AddComponent<SeesChild>();
    root.AddChild("Part").AddComponent<Probe>("part");
  });
  // The template's objects and components really exist; they just receive no hooks.
  EXPECT_NE(car.Root().Child("Part")->GetComponent<Probe>(), nullptr);
  EXPECT_THAT(TakeJournal(), IsEmpty());

  Load("Spawn", [](engine::Scene& scene) { scene.CreateRoot("Anchor"); });
  // The second argument becomes the parent, and the copy takes the template's name, hence the path
  // "Anchor/Car". Its hooks have run by the time the call returns.
  auto& copy = engine::Instantiate(car, engine::SceneManager::Active()->Find("Anchor"));
  EXPECT_EQ(copy.Path(), "Anchor/Car");
  EXPECT_THAT(TakeJournal(), ElementsAre("child present", "part.created", "part.enabled"));
  // Only the copy came to life; the template's own probe stays uncreated.
  EXPECT_FALSE(car.Root().Child("Part")->GetComponent<Probe>()->IsCreated());
}

TEST_F(LifecycleTest, AssetFolderYieldsAssetsByName) {
  // The asset store is static, so it is emptied before and after, keeping other tests' assets out
  // and these from leaking.
  engine::Assets::Clear();
  // Added out of order on purpose of the check below, which expects them sorted by name.
  for (const char* name : {"Car2", "Car0", "Car1"})
    engine::Assets::Add("Data/Test", std::make_shared<engine::Asset>(name));
  std::vector<std::string> names;
  for (auto* asset : engine::Assets::LoadAll<engine::Asset>("Data/Test"))
    names.push_back(asset->Name());
  EXPECT_THAT(names, ElementsAre("Car0", "Car1", "Car2"));
  // The requested type filters the folder: plain assets are not templates, so the result is empty,
  // not an error.
  EXPECT_THAT(engine::Assets::LoadAll<engine::Template>("Data/Test"), IsEmpty());
  engine::Assets::Clear();
}

}  // namespace
}  // namespace test
