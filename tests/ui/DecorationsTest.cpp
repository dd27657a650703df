// The bobbing marker, the scrolling background, the lock icon and the self-disabling button.
#include <gtest/gtest.h>

#include <numbers>

#include "core/SpineFixture.h"
#include "engine/ui/Image.h"
#include "src/core/MenuUIEvents.h"
#include "src/ui/ArrowPointer.h"
#include "src/ui/ExtendedButton.h"
#include "src/ui/Lock.h"
#include "src/ui/Parallax.h"

namespace test {
namespace {

using engine::Vec3;
using Korvane::Menu::MenuUIEvents;

class DecorationsTest : public SpineFixture {
 protected:
  // The builder has to run before Load returns, as the pointer it fills is dereferenced at once.
  template <class T>
  T& LoadWith(Vec3 at = {0, 0, 0}) {
    T* added = nullptr;
    Load("Decorations", [&](engine::Scene& scene) {
      auto& object = scene.CreateRoot("Decoration");
      // Placed before T is added, so a start position T takes for itself, such as the marker's
      // StartPos, is `at` and not the origin.
      object.GetTransform().SetPosition(at);
      object.AddComponent<engine::Image>();
      added = &object.AddComponent<T>();
    });
    return *added;
  }
};

TEST_F(DecorationsTest, TheMarkerBobsAQuarterUnitAboutItsStartAndSpinsHalfADegreeAFrame) {
  auto& marker = LoadWith<ArrowPointer>({1, 2, 3});
  const int frames = 30;
  // Three rounds of 30 such steps reach pi/4, pi/2 and 3*pi/4 s. The heights follow 2 + 0.25 *
  // sin(2t): the sine is 1, 0 and -1 there, giving 2.25, 2.0 and 1.75.
  const float step = std::numbers::pi_v<float> / 4 / frames;  // 30 frames make pi/4 s
  struct Sample {
    float t, height;
  };
  for (const Sample& sample :
       {Sample{std::numbers::pi_v<float> / 4, 2.25f}, Sample{std::numbers::pi_v<float> / 2, 2.0f},
        Sample{3 * std::numbers::pi_v<float> / 4, 1.75f}}) {
    Frames(frames, step);
    EXPECT_NEAR(marker.t, sample.t, 1e-4);
    const Vec3 at = marker.GetTransform().Position();
    EXPECT_NEAR(at.y, sample.height, 1e-4) << "at t = " << sample.t;
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(at.z, 3);
  }
  EXPECT_EQ(marker.StartPos, Vec3(1, 2, 3));
  // The turn counts frames, not seconds: 3 rounds of 30 frames at half a degree make 45 degrees.
  EXPECT_NEAR(marker.GetTransform().EulerAngles().y, 0.5f * 3 * frames, 1e-2);
}

TEST_F(DecorationsTest, TheBackgroundScrollsWithGameTime) {
  struct Case {
    float start, speed, expected;
  };
  // The expected offset is start + speed * 10 s: 0 + 5 = 5, and 0.25 - 1 = -0.75. Neither is
  // wrapped into 0 to 1.
  for (const Case& c : {Case{0, 0.5f, 5}, Case{0.25f, -0.1f, -0.75f}}) {
    engine::Engine::Reset();  // game time from 0 again
    auto& background = LoadWith<Parallax>();
    background.start = c.start;
    background.speed = c.speed;
    Frames(601);  // frame 1 runs at time 0: the last one at 10 s
    const auto* image = background.GetComponent<engine::Image>();
    EXPECT_NEAR(image->textureOffset.x, c.expected, 1e-3);
    EXPECT_EQ(image->textureOffset.y, 0);
    EXPECT_EQ(background.offset, image->textureOffset);
  }
}

TEST_F(DecorationsTest, TheLockFollowsTheChoosingModeOnlyWhileEnabled) {
  auto& lock = LoadWith<Lock>();
  const auto* image = lock.GetComponent<engine::Image>();
  EXPECT_FALSE(image->Enabled());
  MenuUIEvents::SendOnChoosingCar();
  EXPECT_TRUE(image->Enabled());
  MenuUIEvents::SendOnEndChoosingCar();
  EXPECT_FALSE(image->Enabled());

  // The image is already off, so it stays off only if the disabled lock ignores the event. The
  // event sent after enabling shows that it listens again.
  lock.SetEnabled(false);
  MenuUIEvents::SendOnChoosingCar();
  EXPECT_FALSE(image->Enabled());
  lock.SetEnabled(true);
  MenuUIEvents::SendOnChoosingCar();
  EXPECT_TRUE(image->Enabled());
}

TEST_F(DecorationsTest, ASelfDisablingButtonTakesOneClickOnlyEvenWhenEnabledTwice) {
  for (const bool disableOnClick : {true, false}) {
    SCOPED_TRACE(disableOnClick);
    int clicks = 0;
    Load("Buttons", [&](engine::Scene& scene) {
      auto& button = scene.CreateRoot("Pay").AddComponent<Korvane::ExtendedButton>();
      button.DisableOnClick = disableOnClick;
      button.AddClickListener([&clicks] { ++clicks; });
    });
    auto& button =
        *engine::SceneManager::Active()->Find("Pay")->GetComponent<Korvane::ExtendedButton>();
    button.Object().SetActive(false);
    button.Object().SetActive(true);  // enabled again: the listener is added once more
    button.Click();
    button.Click();
    // The test's own listener counts the clicks and was added once. With DisableOnClick the first
    // click clears interactable, so the second is not counted; without it both are.
    EXPECT_EQ(clicks, disableOnClick ? 1 : 2);
    EXPECT_EQ(button.interactable, !disableOnClick);
  }
}

}  // namespace
}  // namespace test
