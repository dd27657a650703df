#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/Destroy.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace test {
namespace {

using engine::Button;

// A 200 x 100 button in the middle of the screen, its caption a child label, and an empty
// spot at the left.
class ButtonTest : public UiFixture {
 protected:
  static constexpr engine::Vec2 kCentre{640, 360}, kOutside{100, 360};

  void SetUp() override {
    UiFixture::SetUp();
    Load("Buttons", [this](engine::Scene& scene) {
      canvas = &AddCanvas(scene, "Canvas");
      auto& object = AddCentred(*canvas, "Play", {200, 100});
      button = &object.AddComponent<Button>();
      button->AddClickListener([this] { ++clicks; });
      auto& caption = AddPanel(object, "Caption", {0, 0}, {1, 1}, {0, 0}, {0, 0});
      caption.AddComponent<engine::Label>().text = "Play";
    });
  }

  engine::SceneObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickReachesTheButtonThroughItsCaption) {
  Press({600, 350});  // on the caption, which covers the button's face
  EXPECT_EQ(Button::VisualState::Pressed, button->State());
  EXPECT_EQ(0, clicks);  // clicked on release, not on press
  Release();
  EXPECT_EQ(1, clicks);
  EXPECT_EQ(Button::VisualState::Normal, button->State());
}

TEST_F(ButtonTest, PanelOnTopTakesThePress) {
  AddCentred(*canvas, "Popup", {400, 300});  // later sibling: drawn over the button
  Press(kCentre);
  EXPECT_EQ(Button::VisualState::Normal, button->State());
  Release();
  EXPECT_EQ(0, clicks);
  EXPECT_EQ(Button::VisualState::Normal, button->State());
}

TEST_F(ButtonTest, NotInteractableButtonIgnoresClicks) {
  button->interactable = false;
  EXPECT_EQ(Button::VisualState::Disabled, button->State());
  Click(kCentre);
  button->Click();
  EXPECT_EQ(0, clicks);

  // What counts is the state at release.
  button->interactable = true;
  Press(kCentre);
  button->interactable = false;
  Release();
  EXPECT_EQ(0, clicks);
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonCancelsTheClick) {
  Press(kCentre);
  MoveTo(kOutside);
  Release();
  EXPECT_EQ(0, clicks);
  EXPECT_EQ(Button::VisualState::Normal, button->State());

  // Coming back before the release still clicks; starting outside never does.
  Press(kCentre);
  MoveTo(kOutside);
  MoveTo(kCentre);
  Release();
  EXPECT_EQ(1, clicks);
  Press(kOutside);
  MoveTo(kCentre);
  Release();
  EXPECT_EQ(1, clicks);
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameClicks) {
  engine::Input::MovePointer(kCentre);
  engine::Input::PressPointer();
  engine::Input::ReleasePointer();
  Frames(1);
  EXPECT_EQ(1, clicks);
}

TEST_F(ButtonTest, ThrowingListenerIsLoggedAndTheFrameLoopGoesOn) {
  button->AddClickListener([] { throw std::runtime_error("broken listener"); });
  button->AddClickListener([this] { clicks += 10; });
  Click(kCentre);
  EXPECT_EQ(11, clicks);  // the listeners after the throwing one still ran
  EXPECT_EQ(1, engine::Log::ErrorCount());
  const long frame = engine::Time::FrameCount();
  Frames(1);
  EXPECT_EQ(frame + 1, engine::Time::FrameCount());

  button->RemoveAllListeners();
  Click(kCentre);
  EXPECT_EQ(11, clicks);
}

TEST_F(ButtonTest, ListenersCanBeRemovedOneByOne) {
  int other = 0;
  const int id = button->AddClickListener([&] { ++other; });
  button->Click();
  button->RemoveClickListener(id);
  button->Click();
  EXPECT_EQ(2, clicks);
  EXPECT_EQ(1, other);
}

TEST_F(ButtonTest, ButtonDestroyedDuringThePressIsForgotten) {
  Press(kCentre);
  engine::Destroy(button->Object());
  Frames(1);
  Release();  // must not touch the freed button
  EXPECT_EQ(0, clicks);
  EXPECT_EQ(0, engine::Log::ErrorCount());
}

TEST_F(ButtonTest, DescribesWhetherItIsInteractable) {
  nlohmann::json out;
  button->interactable = false;
  button->Describe(out);
  EXPECT_EQ(false, out["interactable"]);
}

}  // namespace
}  // namespace test
