/*
 * Checks that several pointers can be down at once and that each stays with the target it pressed.
 * The first test drives two fingers by id and runs a frame after each step so that the UI reacts.
 * The second looks only at the pointer list in engine::Input and ends the frames itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

namespace test {
namespace {

class DragCounter : public engine::PointerHandler {
 public:
  int drags = 0;
  float lastX = 0;
  void OnDrag(const engine::PointerEvent& e) override {
    ++drags;
    lastX = e.position.x;
  }
};

// A button on the right half and a drag area on the left half, as a pedal and a wheel.
class TouchTest : public UiFixture {
 protected:
  // With central pivots the wheel covers x 0 to 640 and the pedal 640 to 1280, so the two never
  // overlap.
  void SetUp() override {
    UiFixture::SetUp();
    Load("Touch", [this](engine::Scene& scene) {
      auto& canvas = AddCanvas(scene, "Canvas");
      auto& area = AddPanel(canvas, "Wheel", {0, 0}, {0, 0}, {320, 360}, {640, 720});
      counter = &area.AddComponent<DragCounter>();
      button = &AddPanel(canvas, "Pedal", {0, 0}, {0, 0}, {960, 360}, {640, 720})
                    .AddComponent<engine::Button>();
      button->AddClickListener([this] { ++clicks; });
    });
  }
  DragCounter* counter = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(TouchTest, TwoFingersPressTheirOwnTargetsAtOnce) {
  engine::Input::TouchDown(1, {960, 360});  // holds the pedal
  Frames(1);
  engine::Input::TouchDown(2, {300, 360});  // and the other thumb drags the wheel
  Frames(1);
  engine::Input::TouchMove(2, {400, 360});
  Frames(1);
  EXPECT_EQ(button->State(), engine::Button::VisualState::Pressed);
  EXPECT_EQ(counter->drags, 1);
  EXPECT_FLOAT_EQ(counter->lastX, 400);
  engine::Input::TouchUp(2);
  Frames(1);
  EXPECT_EQ(button->State(), engine::Button::VisualState::Pressed)
      << "lifting the wheel's finger must not release the pedal";
  engine::Input::TouchUp(1);
  Frames(1);
  // The click is counted once the pedal's own finger lifts; the wheel's finger lifting earlier
  // adds none.
  EXPECT_EQ(button->State(), engine::Button::VisualState::Normal);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ActivePointersListsHeldAndJustReleasedOnes) {
  engine::Input::TouchDown(3, {10, 10});
  engine::Input::MovePointer({20, 20});
  engine::Input::PressPointer();
  // Pointer 0 is the one moved by MovePointer. It is listed first although touch 3 went down
  // before it.
  EXPECT_EQ(engine::Input::ActivePointers(), (std::vector<int>{0, 3}));
  engine::Input::EndFrame();
  engine::Input::TouchUp(3);
  // A lifted touch stays listed until EndFrame, so code running in that frame can still see its
  // release.
  EXPECT_EQ(engine::Input::ActivePointers(), (std::vector<int>{0, 3}));
  engine::Input::EndFrame();
  EXPECT_EQ(engine::Input::ActivePointers(), (std::vector<int>{0}));
  // Pointer 0 is still held, but its press belongs to an earlier frame.
  EXPECT_FALSE(engine::Input::PointerPressedThisFrame(0));
}

}  // namespace
}  // namespace test
