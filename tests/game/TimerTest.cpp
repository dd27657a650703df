// The elapsed-time label counts from its own first frame in minutes, seconds and
// hundredths.
#include "src/game/Timer.h"

#include <gtest/gtest.h>

#include "core/SpineFixture.h"
#include "engine/ui/Label.h"

namespace {

using Korvane::Game::Timer;

// Runs a timer on a scene object frame by frame and compares its label with the time expected at
// 60 frames a second. LoadTimer must come before a test reads the label, which is null until then.
class TimerTest : public test::SpineFixture {
 protected:
  void LoadTimer(bool active = true) {
    Load("Timed", [this, active](engine::Scene& scene) {
      auto& object = scene.CreateRoot("Timer");
      label = &object.AddComponent<engine::Label>();
      object.AddComponent<Timer>(label);
      object.SetActive(active);
    });
  }
  // Points into the loaded scene, which owns the label; it is valid only as long as that scene.
  engine::Label* label = nullptr;
};

TEST_F(TimerTest, ShowsZeroInTheFirstFrameAndOneMinuteAfterSixtySeconds) {
  LoadTimer();
  Frames(1);
  EXPECT_EQ(label->text, "00 : 00 : 00");
  Frames(1);
  // One frame is 1.67 hundredths, shown as 01 because fractions are cut off, not rounded.
  EXPECT_EQ(label->text, "00 : 00 : 01");
  Frames(3599);  // frame 3601 runs 60 s after the first
  EXPECT_EQ(label->text, "01 : 00 : 00");
  Frames(330);  // 65.5 s
  EXPECT_EQ(label->text, "01 : 05 : 50");
}

TEST_F(TimerTest, CountsFromTheFirstFrameItIsShown) {
  LoadTimer(/*active=*/false);
  // Two seconds pass while the object is inactive; none of them may appear in the label later.
  Frames(120);
  engine::SceneManager::Active()->Find("Timer")->SetActive(true);
  Frames(1);
  EXPECT_EQ(label->text, "00 : 00 : 00");
  Frames(30);
  EXPECT_EQ(label->text, "00 : 00 : 50");
}

TEST_F(TimerTest, EachPartHasAtLeastTwoDigits) {
  EXPECT_EQ(Timer::Format(0, 0, 0), "00 : 00 : 00");
  EXPECT_EQ(Timer::Format(1, 5, 42), "01 : 05 : 42");
  EXPECT_EQ(Timer::Format(59, 59, 99), "59 : 59 : 99");
  EXPECT_EQ(Timer::Format(9, 10, 0), "09 : 10 : 00");
  // Two digits are a minimum, so 100 minutes keep all three, and the sign of -1 counts towards the
  // width.
  EXPECT_EQ(Timer::Format(100, 0, 7), "100 : 00 : 07");
  EXPECT_EQ(Timer::Format(-1, 0, 7), "-1 : 00 : 07");
}

TEST_F(TimerTest, WithoutALabelItWarnsAndRunsOn) {
  Load("Unlabelled",
       [](engine::Scene& scene) { scene.CreateRoot("Timer").AddComponent<Timer>(nullptr); });
  // The second frame shows that the timer keeps running after its first one without a label to
  // write to.
  Frames(2);
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::Log::Lines().front().text, "Timer on 'Timer' has no label to show the time in");
}

}  // namespace
