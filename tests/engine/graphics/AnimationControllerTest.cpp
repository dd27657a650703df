/*
 * Drives an animation controller with triggers and fixed frames, and checks which clip is current,
 * how far it has run and who hears its end event. A trigger picks a clip through a map, each frame
 * adds to the clip's time, and at the end the event goes to the components on the controller's own
 * object. The listeners write to the shared journal, so a test can read from it both the order of
 * delivery and the absence of an event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneFixture.h"
#include "engine/graphics/AnimationController.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the animation events it hears into the journal.
class EventListener : public engine::Component {
 public:
  explicit EventListener(std::string label, bool throws = false)
      : label_(std::move(label)), throws_(throws) {}
  void OnAnimationEvent(std::string_view event) override {
    Journal().push_back(label_ + "." + std::string(event));
    // Throws only after recording, so the journal shows that the event arrived even when the
    // listener fails.
    if (throws_) throw std::runtime_error("listener failed");
  }

 private:
  std::string label_;
  bool throws_;
};

class AnimationControllerTest : public SceneFixture {
 protected:
  // An object with a listener before and after the controller, and a listener on a
  // child, which must not hear the controller's events.
  void Build(bool firstListenerThrows = false) {
    Load("Transition", [&](engine::Scene& scene) {
      object = &scene.CreateRoot("Transition");
      // Listeners hear an event in the order in which they were added, so this one, which may
      // throw, comes ahead of the other.
      object->AddComponent<EventListener>("before", firstListenerThrows);
      controller = &object->AddComponent<engine::AnimationController>();
      object->AddComponent<EventListener>("after");
      object->AddChild("Child").AddComponent<EventListener>("child");
      // At the fixture's step of 1/60 second this clip lasts 30 frames and the next one 15.
      controller->AddClip({"Closing", 0.5f, "OnAnimationOver"});
      controller->AddClip({"Opening", 0.25f, ""});
      controller->AddClip({"Instant", 0, "Done"});
      controller->MapTrigger("SceneClosing", "Closing");
      controller->MapTrigger("SceneOpening", "Opening");
      controller->MapTrigger("Now", "Instant");
    });
  }

  engine::SceneObject* object = nullptr;
  engine::AnimationController* controller = nullptr;
};

TEST_F(AnimationControllerTest, ClipEndEventReachesEveryComponentOfTheObjectOnce) {
  Build();
  controller->SetTrigger("SceneClosing");
  EXPECT_EQ(controller->LastTrigger(), "SceneClosing");
  ASSERT_NE(controller->CurrentClip(), nullptr);
  EXPECT_EQ(controller->CurrentClip()->name, "Closing");
  EXPECT_TRUE(controller->IsPlaying());

  Frames(15);  // a quarter second: half-way
  EXPECT_NEAR(controller->NormalizedTime(), 0.5f, 1e-4f);
  // 15 and 14 make 29 frames, one short of the end, so nothing may have been sent yet.
  Frames(14);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_TRUE(controller->IsPlaying());

  Frames(1);  // 30 frames of 1/60 s make the clip's half second
  EXPECT_THAT(TakeJournal(), ElementsAre("before.OnAnimationOver", "after.OnAnimationOver"));
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_EQ(controller->NormalizedTime(), 1);
  EXPECT_EQ(controller->CurrentClip()->name, "Closing");  // holds its last pose

  // A finished clip stays current, so a further second checks that its event is not sent again.
  Frames(60);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(AnimationControllerTest, UnknownTriggerIsRecordedAndChangesNothing) {
  Build();
  controller->SetTrigger("Bogus");
  EXPECT_EQ(controller->LastTrigger(), "Bogus");
  EXPECT_EQ(controller->CurrentClip(), nullptr);
  EXPECT_FALSE(controller->IsPlaying());

  controller->SetTrigger("SceneOpening");
  // Five of the clip's 15 frames, so a clip is under way when the unknown trigger arrives.
  Frames(5);
  controller->SetTrigger("AlsoBogus");
  EXPECT_EQ(controller->LastTrigger(), "AlsoBogus");
  EXPECT_EQ(controller->CurrentClip()->name, "Opening");
  EXPECT_TRUE(controller->IsPlaying());
  Frames(60);
  EXPECT_THAT(TakeJournal(), IsEmpty());  // the opening clip has no end event
  EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(AnimationControllerTest, ARepeatedTriggerRestartsTheClip) {
  Build();
  controller->SetTrigger("SceneClosing");
  Frames(20);
  // Comes after 20 of 30 frames and sets the time back to 0. The end is therefore 30 frames from
  // here, not 10: 29 silent ones and the one that sends the event.
  controller->SetTrigger("SceneClosing");
  EXPECT_EQ(controller->ClipTime(), 0);
  Frames(29);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("before.OnAnimationOver", "after.OnAnimationOver"));
}

TEST_F(AnimationControllerTest, ZeroLengthClipEndsInTheNextAdvance) {
  Build();
  controller->SetTrigger("Now");
  // Setting the trigger does not finish even a clip of length 0. It counts as playing at 0 until
  // the next frame, which ends it and sends the event.
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_EQ(controller->NormalizedTime(), 0);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("before.Done", "after.Done"));
  EXPECT_EQ(controller->NormalizedTime(), 1);
}

TEST_F(AnimationControllerTest, InactiveControllerHoldsItsClip) {
  Build();
  controller->SetTrigger("SceneClosing");
  // Time stands still while the object is inactive, so after the 60 frames the clip still needs
  // its full 30.
  object->SetActive(false);
  Frames(60);
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_EQ(controller->ClipTime(), 0);
  object->SetActive(true);
  Frames(30);
  EXPECT_THAT(TakeJournal(), ElementsAre("before.OnAnimationOver", "after.OnAnimationOver"));
}

TEST_F(AnimationControllerTest, DisabledComponentStillHearsTheEvent) {
  Build();
  // Index 1 is the listener labelled after, since the one labelled before was added first.
  object->GetComponents<EventListener>()[1]->SetEnabled(false);
  controller->SetTrigger("Now");
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("before.Done", "after.Done"));
}

TEST_F(AnimationControllerTest, ThrowingListenerIsLoggedAndTheOthersStillHear) {
  Build(/*firstListenerThrows=*/true);
  controller->SetTrigger("SceneClosing");
  Frames(30);
  // The exception of the first listener must not end the delivery: both entries are there, and the
  // failure shows only in the log.
  EXPECT_THAT(TakeJournal(), ElementsAre("before.OnAnimationOver", "after.OnAnimationOver"));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  // Looks for the class and the kind of call within the message, so the rest of the text may vary.
  EXPECT_NE(engine::Log::Lines().back().text.find("EventListener.animation event"),
            std::string::npos);
  Frames(1);  // the loop goes on
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

// Starts the opening clip when the closing clip ends, as a scene transition chains them.
class Chainer : public engine::Component {
 public:
  void OnAnimationEvent(std::string_view event) override {
    // Runs while the controller is still sending the end event of the old clip. The controller
    // must not mark itself finished after this call, or it would stop the clip started here.
    if (event == "OnAnimationOver")
      GetComponent<engine::AnimationController>()->SetTrigger("SceneOpening");
  }
};

TEST_F(AnimationControllerTest, EndEventMayStartTheNextClip) {
  Build();
  object->AddComponent<Chainer>();
  controller->SetTrigger("SceneClosing");
  Frames(30);
  EXPECT_EQ(controller->CurrentClip()->name, "Opening");
  EXPECT_TRUE(controller->IsPlaying());
  // The new clip starts at 0 and takes no time from the frame in which the old one ended.
  EXPECT_EQ(controller->ClipTime(), 0);
  EXPECT_EQ(controller->LastTrigger(), "SceneOpening");
}

}  // namespace
}  // namespace test
