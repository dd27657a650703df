/*
 * Checks which callbacks an engine::PointerHandler receives during a press, in what order and with
 * what coordinates. A recorder on a full-screen panel turns the callbacks into lines of text while
 * the fixture's gestures move the pointer and run frames. Each test compares the whole list, so a
 * missing, extra or swapped event fails it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/PointerHandler.h"

namespace test {
namespace {

using ::testing::ElementsAre;

// Writes each event as "name x,y dx,dy".
class DragRecorder : public engine::PointerHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(const engine::PointerEvent& e) override { Record("down", e); }
  void OnPointerUp(const engine::PointerEvent& e) override { Record("up", e); }
  void OnBeginDrag(const engine::PointerEvent& e) override { Record("begin", e); }
  void OnDrag(const engine::PointerEvent& e) override { Record("drag", e); }
  void OnEndDrag(const engine::PointerEvent& e) override { Record("end", e); }

 private:
  // The press position is appended after "from". The casts drop fractions, so 650.7 would be
  // written as 650.
  void Record(const char* name, const engine::PointerEvent& e) {
    auto text = [](engine::Vec2 v) {
      return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    };
    events.push_back(std::string(name) + " " + text(e.position) + " " + text(e.delta) + " from " +
                     text(e.pressPosition));
  }
};

// A full-screen drag area whose face is a child image, as in a camera drag surface.
class PointerHandlerTest : public UiFixture {
 protected:
  // The face spans 590 to 690 by 310 to 410, so a press at (640, 360) lands on it and one at (100,
  // 100) lands on the area itself.
  void SetUp() override {
    UiFixture::SetUp();
    Load("Drag", [this](engine::Scene& scene) {
      auto& area = AddPanel(AddCanvas(scene, "Canvas"), "Area", {0, 0}, {1, 1}, {0, 0}, {0, 0});
      recorder = &area.AddComponent<DragRecorder>();
      AddCentred(area, "Face", {100, 100});
    });
  }
  DragRecorder* recorder = nullptr;
};

TEST_F(PointerHandlerTest, DragEventsComeInOrder) {
  Press({640, 360});  // on the face: the handler is found above it
  Frames(1);          // held without moving: nothing
  MoveTo({650, 360});
  // The delta counts from the previous position, 670 - 650 and 380 - 360, while the press position
  // stays at 640,360.
  MoveTo({670, 380});
  Frames(1);
  Release();
  EXPECT_THAT(recorder->events,
              ElementsAre("down 640,360 0,0 from 640,360", "begin 650,360 10,0 from 640,360",
                          "drag 650,360 10,0 from 640,360", "drag 670,380 20,20 from 640,360",
                          "up 670,380 0,0 from 640,360", "end 670,380 0,0 from 640,360"));
}

TEST_F(PointerHandlerTest, TapWithoutMovingIsNoDrag) {
  Click({10, 10});
  EXPECT_THAT(recorder->events,
              ElementsAre("down 10,10 0,0 from 10,10", "up 10,10 0,0 from 10,10"));
}

TEST_F(PointerHandlerTest, MovementInTheReleaseFrameIsALastDrag) {
  Press({100, 100});
  // Moves the pointer without running a frame, so Release() delivers the movement and the release
  // together. MoveTo would run a frame in between and miss this case.
  engine::Input::MovePointer({130, 100});
  Release();
  EXPECT_THAT(recorder->events,
              ElementsAre("down 100,100 0,0 from 100,100", "begin 130,100 30,0 from 100,100",
                          "drag 130,100 30,0 from 100,100", "up 130,100 0,0 from 100,100",
                          "end 130,100 0,0 from 100,100"));
}

TEST_F(PointerHandlerTest, DeactivatedHandlerGetsNoFurtherEvents) {
  Press({100, 100});
  MoveTo({110, 100});
  // The pointer is still held here, so the missing "up" and "end" show that the handler gets no
  // closing events either.
  recorder->Object().SetActive(false);
  MoveTo({120, 100});
  Release();
  EXPECT_THAT(recorder->events,
              ElementsAre("down 100,100 0,0 from 100,100", "begin 110,100 10,0 from 100,100",
                          "drag 110,100 10,0 from 100,100"));
}

class ThrowingHandler : public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override { throw std::runtime_error("down"); }
};

TEST_F(PointerHandlerTest, ThrowingHandlerIsLogged) {
  // Shares the recorder's object: the one throw, on the press, must not keep "down" or "up" from
  // the recorder.
  recorder->Object().AddComponent<ThrowingHandler>();
  Click({100, 100});
  EXPECT_EQ(1, engine::Log::ErrorCount());
  EXPECT_THAT(recorder->events,
              ElementsAre("down 100,100 0,0 from 100,100", "up 100,100 0,0 from 100,100"));
}

}  // namespace
}  // namespace test
