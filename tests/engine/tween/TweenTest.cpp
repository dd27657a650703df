/*
 * Checks the easing curves directly, and the position and rotation tweens by stepping a scene a
 * set number of frames and then reading the transform. Starting a tween moves nothing by itself;
 * later frames advance it, so frame counts stand for time, with 30 frames making half a second.
 * The tweens still running are counted by a component on the moved object, and completion
 * callbacks show when and in which order they end.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Destroy.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/core/SceneFixture.h"

namespace test {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr float kStep = 1.0f / 60.0f;

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndClampsOutsideProgress) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutCubic}) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1), 1);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, -0.5f), 0);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1.5f), 1);
  }
  struct Case {
    Ease ease;
    float at, expected;
  };
  // The values follow the usual formulas. InQuad at 0.5 is 0.5 x 0.5 = 0.25 and OutQuad mirrors it
  // to 0.75; InOutQuad at 0.25 is 2 x 0.0625 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
  for (const Case& c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::InQuad, 0.5f, 0.25f},
                        Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutQuad, 0.25f, 0.125f},
                        Case{Ease::InOutQuad, 0.75f, 0.875f}, Case{Ease::InOutCubic, 0.5f, 0.5f}})
    EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, c.at), c.expected) << static_cast<int>(c.ease);
  // Tests below that name no ease check only start and end positions, so they do not depend on
  // this default.
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

class TweenTest : public SceneFixture {
 protected:
  // Loads a scene holding one object and steps a frame before handing it out, so the frames a test
  // counts begin in a running scene. The pointer is set inside the load callback, which must have
  // run by the time it is dereferenced.
  engine::SceneObject& LoadMover(Vec3 at = {0, 0, 0}) {
    engine::SceneObject* mover = nullptr;
    Load("Tweens", [&](engine::Scene& scene) {
      mover = &scene.CreateRoot("Mover");
      mover->GetTransform().SetPosition(at);
    });
    Frames(1);
    return *mover;
  }
};

TEST_F(TweenTest, MovesTheWorldPositionOverGameTimeAndStopsExactlyAtTheTarget) {
  engine::SceneObject& mover = LoadMover({1, 0, 0});
  Tween::Move(mover, {1, 0, 6}, 1, {.ease = Ease::Linear});
  Frames(30);
  // 30 of 60 steps cover half of the 6 units.
  EXPECT_NEAR(mover.GetTransform().Position().z, 3, 1e-4);
  Frames(29);
  // After 59 steps the linear move is at about 5.9, so the tween must still be running.
  EXPECT_LT(mover.GetTransform().Position().z, 6);
  EXPECT_EQ(mover.GetComponent<engine::Tweens>()->Running(), 1);
  Frames(1);  // 60 steps of 1/60 s: the tween ends on the target, not near it
  EXPECT_EQ(mover.GetTransform().Position(), Vec3(1, 0, 6));
  EXPECT_EQ(mover.GetComponent<engine::Tweens>()->Running(), 0);
  mover.GetTransform().SetPosition({0, 0, 0});
  Frames(5);  // an ended tween no longer writes
  EXPECT_EQ(mover.GetTransform().Position(), Vec3(0, 0, 0));
}

TEST_F(TweenTest, AMoveOfAChildReachesTheWorldTargetUnderAMovedParent) {
  engine::SceneObject* child = nullptr;
  Load("Tweens", [&](engine::Scene& scene) {
    auto& parent = scene.CreateRoot("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The moved and turned parent makes local and world positions differ. If the target were
    // written as a local position, the child would end at world x = 10 instead of 0.
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    child = &parent.AddChild("Child");
  });
  Frames(1);
  Tween::Move(*child, {0, 2, 0}, 0.5f);
  Frames(30);
  const Vec3 at = child->GetTransform().Position();
  EXPECT_NEAR(at.x, 0, 1e-4);
  EXPECT_NEAR(at.y, 2, 1e-4);
  EXPECT_NEAR(at.z, 0, 1e-4);
}

TEST_F(TweenTest, TurnsAlongTheShortestRotation) {
  engine::SceneObject& mover = LoadMover();
  // From 350 to 10 degrees is 20 degrees through 0, but 340 the other way.
  mover.GetTransform().SetEulerAngles({0, 350, 0});
  Tween::Rotate(mover, engine::QuatFromEuler({0, 10, 0}), 1, {.ease = Ease::Linear});
  std::vector<float> yaws;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    yaws.push_back(mover.GetTransform().EulerAngles().y);
  }
  // Through 0, never round by 180.
  for (float yaw : yaws) EXPECT_TRUE(yaw >= 349.99f || yaw <= 10.01f) << yaw;
  EXPECT_NEAR(yaws[29], 0, 0.01f);  // the 30th of 60 steps is halfway
  EXPECT_NEAR(yaws.back(), 10, 1e-3);
}

TEST_F(TweenTest, CompletionRunsOnceInTheEndingFrameAfterTheLastWrite) {
  engine::SceneObject& mover = LoadMover();
  std::vector<std::string> seen;
  // The position is read inside the callback, so the text proves that the final write came before
  // it.
  Tween::Move(mover, {0, 4, 0}, 0.5f, {.onComplete = [&] {
                seen.push_back("done at y=" + std::to_string(mover.GetTransform().Position().y) +
                               " frame " + std::to_string(engine::Time::FrameCount()));
              }});
  const long started = engine::Time::FrameCount();
  // Runs twice the tween's 30 frames, so a second call of the callback would add another entry.
  Frames(60);
  EXPECT_THAT(seen,
              ::testing::ElementsAre("done at y=4.000000 frame " + std::to_string(started + 30)));
}

TEST_F(TweenTest, SeveralTweensDriveOneObjectAtOnceAndTheLatestWriteWins) {
  engine::SceneObject& mover = LoadMover();
  Tween::Move(mover, {0, 0, 10}, 1, {.ease = Ease::Linear});
  Tween::Rotate(mover, engine::QuatFromEuler({0, 90, 0}), 1, {.ease = Ease::Linear});
  Frames(30);
  EXPECT_NEAR(mover.GetTransform().Position().z, 5, 1e-3);
  EXPECT_NEAR(mover.GetTransform().EulerAngles().y, 45, 1e-2);

  // A second move started halfway: from then on it is the one that shows, and the first
  // one's end does not snap the object back to its target.
  Tween::Move(mover, {0, 0, -10}, 1, {.ease = Ease::Linear});
  Frames(30);
  // The second move starts at z = 5 and has 15 units to go; half of them gives 5 - 7.5 = -2.5.
  EXPECT_NEAR(mover.GetTransform().Position().z, -2.5f, 1e-3);
  // The first move and the rotation have reached their full second, which leaves the second move.
  EXPECT_EQ(mover.GetComponent<engine::Tweens>()->Running(), 1);
  Frames(30);
  EXPECT_NEAR(mover.GetTransform().Position().z, -10, 1e-4);
  EXPECT_NEAR(mover.GetTransform().EulerAngles().y, 90, 1e-3);
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenWhichBeginsInTheFollowingFrame) {
  engine::SceneObject& mover = LoadMover();
  int legs = 0;
  Tween::Move(mover, {0, 0, 1}, 0.5f, {.onComplete = [&] {
                ++legs;
                Tween::Move(mover, {0, 0, 3}, 0.5f, {.onComplete = [&] { ++legs; }});
              }});
  Frames(30);
  EXPECT_EQ(legs, 1);
  // Exactly 1: the tween started in the callback has not written in this frame.
  EXPECT_EQ(mover.GetTransform().Position().z, 1);
  Frames(30);
  EXPECT_EQ(legs, 2);
  // Another 30 frames suffice for the second leg, so no frame is lost between the two.
  EXPECT_EQ(mover.GetTransform().Position().z, 3);
}

TEST_F(TweenTest, TweensEndWithTheirObjectAndPauseWhileItIsInactive) {
  engine::SceneObject& mover = LoadMover();
  bool completed = false;
  Tween::Move(mover, {0, 0, 1}, 0.5f, {.onComplete = [&] { completed = true; }});
  mover.SetActive(false);
  // 40 frames are about 0.67 s, longer than the 0.5 s tween, yet the inactive object neither moves
  // nor completes.
  Frames(40);
  EXPECT_FALSE(completed);
  EXPECT_EQ(mover.GetTransform().Position().z, 0);
  mover.SetActive(true);
  Frames(1);  // past its end by game time: it lands on the target at once
  EXPECT_TRUE(completed);
  EXPECT_EQ(mover.GetTransform().Position().z, 1);

  completed = false;
  Tween::Move(mover, {0, 0, 2}, 0.5f, {.onComplete = [&] { completed = true; }});
  // Destroyed while the tween is running: the callback must not fire later, and dropping the tween
  // must not log an error.
  engine::Destroy(mover);
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOtherTweensStillEnd) {
  engine::SceneObject& mover = LoadMover();
  bool second = false;
  // Both tweens last 0.1 s and so end together. The throwing one is started first, to show that
  // its exception does not keep the other callback from running.
  Tween::Move(mover, {0, 0, 1}, 0.1f, {.onComplete = [] { throw std::runtime_error("boom"); }});
  Tween::Rotate(mover, engine::QuatFromEuler({0, 30, 0}), 0.1f,
                {.onComplete = [&] { second = true; }});
  Frames(10);
  EXPECT_TRUE(second);
  // Asserted, not just expected, because the next line reads the last log entry.
  ASSERT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_THAT(engine::Log::Lines().back().text, ::testing::HasSubstr("boom"));
}

TEST_F(TweenTest, AZeroDurationLandsInTheNextFrame) {
  engine::SceneObject& mover = LoadMover();
  Tween::Move(mover, {5, 5, 5}, 0);
  // Even a tween without duration does not write during the call; the next frame does.
  EXPECT_EQ(mover.GetTransform().Position(), Vec3(0, 0, 0));
  Frames(1);
  EXPECT_EQ(mover.GetTransform().Position(), Vec3(5, 5, 5));
}

}  // namespace
}  // namespace test
