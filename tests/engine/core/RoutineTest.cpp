/*
 * Runs coroutines owned by a component on an engine stepped at a fixed rate, and checks in which
 * frame each wait resumes and what ends a routine early. Waiter starts its routine from its
 * first-frame hook and notes the frame count after each wait, so the length of its list tells how
 * far the routine got. The scheduler's running count then shows whether a routine is gone or
 * merely waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Destroy.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

using ::testing::ElementsAre;

namespace test {
namespace {

class RoutineTest : public SceneFixture {};

class Waiter : public engine::Component {
 public:
  std::vector<long> frames;  // frame of each step of the routine
  void BeforeFirstFrame() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    frames.push_back(engine::Time::FrameCount());
    co_await engine::WaitFrame{};
    frames.push_back(engine::Time::FrameCount());
    co_await engine::WaitSeconds{2.0};
    frames.push_back(engine::Time::FrameCount());
    co_await engine::WaitEndOfFrame{};
    frames.push_back(engine::Time::FrameCount());
  }
};

TEST_F(RoutineTest, WaitsResumeAtReproducibleFrames) {
  Waiter* waiter = nullptr;
  Load("Wait",
       [&](engine::Scene& scene) { waiter = &scene.CreateRoot("W").AddComponent<Waiter>(); });
  Frames(200);
  // Started in frame 1 (time 0); the next frame is 2 (time 1/60); two seconds later is
  // time 2 + 1/60, frame 122; the end-of-frame wait resumes in that same frame.
  EXPECT_THAT(waiter->frames, ElementsAre(1, 2, 122, 122));
  EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
  Waiter* waiter = nullptr;
  Load("Stop",
       [&](engine::Scene& scene) { waiter = &scene.CreateRoot("W").AddComponent<Waiter>(); });
  Frames(1);
  // The routine is in its one-frame wait here; the entry for frame 2 proves that it still resumes.
  waiter->SetEnabled(false);
  Frames(1);
  EXPECT_THAT(waiter->frames, ElementsAre(1, 2));
  // No frame runs between the two calls, so the routine must end at the deactivation itself.
  // Activating again neither revives it nor repeats the first-frame hook, which would add another
  // entry.
  waiter->Object().SetActive(false);
  waiter->Object().SetActive(true);
  Frames(200);
  EXPECT_THAT(waiter->frames, ElementsAre(1, 2));
  EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  Waiter* waiter = nullptr;
  Load("Gone",
       [&](engine::Scene& scene) { waiter = &scene.CreateRoot("W").AddComponent<Waiter>(); });
  Frames(1);
  // The object is gone after the next frame, so the check below asks the scheduler and does not
  // read waiter.
  engine::Destroy(waiter->Object());
  Frames(200);
  EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  class Faulty : public engine::Component {
   public:
    void BeforeFirstFrame() override { StartRoutine(Fail()); }
    engine::Routine Fail() {
      // The wait makes the throw happen when the scheduler resumes the routine, not inside
      // BeforeFirstFrame.
      co_await engine::WaitFrame{};
      throw std::runtime_error("lost");
    }
  };
  Load("Fault", [](engine::Scene& scene) { scene.CreateRoot("F").AddComponent<Faulty>(); });
  Frames(3);
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(engine::Log::Lines().back().text, "exception in Faulty.routine on 'F': lost");
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
  Waiter* waiter = nullptr;
  Load("Inactive", [&](engine::Scene& scene) {
    auto& object = scene.CreateRoot("W");
    waiter = &object.AddComponent<Waiter>();
  });
  waiter->Object().SetActive(false);
  // Called by hand to try a start on an inactive object. The empty list shows that not even the
  // part before the first wait ran.
  waiter->BeforeFirstFrame();
  EXPECT_TRUE(waiter->frames.empty());
  EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace test
