// The garage camera: orbiting under the pointer (CameraDrag) and travelling between
// stations (CameraCinematicMovement), on a camera object built as the garage builds it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/SpineFixture.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/CameraCinematicMovement.h"
#include "src/menu/CameraDrag.h"

namespace test {
namespace {

using engine::Vec3;
using Korvane::Menu::CameraCinematicMovement;
using Korvane::Menu::CameraDrag;
using Korvane::Menu::CamerasEnum;
using Korvane::Menu::MenuUIEvents;

constexpr Vec3 kCentre{1, 0.5f, 2};

// Where the orbit puts the camera for a yaw, pitch and radius.
Vec3 OnOrbit(float yaw, float pitch, float radius) {
  const float a = glm::radians(yaw), p = glm::radians(pitch);
  return kCentre +
         radius * Vec3(std::sin(a) * std::cos(p), -std::sin(p), std::cos(a) * std::cos(p));
}

class CameraDragTest : public SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    engine::Input::SetScreenSize({1280, 720});
  }

  // Station 0 stands on the orbit (yaw 90, pitch -30, radius 5) looking at the centre;
  // station 1 stands low behind the centre looking upwards. A button covers 0.1 to 0.2 of
  // the screen's width and height; the pointer starts off it, at the bottom-left corner.
  void LoadGarageCamera(CameraDrag::Settings settings = {}) {
    Load("Camera", [this, settings](engine::Scene& scene) {
      auto& canvas = scene.CreateRoot("Canvas");
      canvas.AddComponent<engine::Canvas>();
      auto& button = canvas.AddChild("Button");
      button.AddComponent<engine::RectTransform>().SetAnchoredRect({0, 0}, {0, 0}, {128, 72},
                                                                   {128, 72}, {0, 0});
      button.AddComponent<engine::Image>().picture = "button";

      auto& centre = scene.CreateRoot("Centre");
      centre.GetTransform().SetPosition(kCentre);
      auto& stations = scene.CreateRoot("Stations");
      auto& main = stations.AddChild("Main");
      main.GetTransform().SetPosition(OnOrbit(90, -30, 5));
      main.GetTransform().LookAt(kCentre);
      auto& low = stations.AddChild("Low");
      low.GetTransform().SetPosition(kCentre + Vec3(0, -0.4f, -3));
      low.GetTransform().LookAt(kCentre + Vec3(0, 3, 0));
      mainStation = &main.GetTransform();
      lowStation = &low.GetTransform();

      camera = &scene.CreateRoot("GarageCamera");
      camera->AddComponent<engine::Camera>();
      camera->GetTransform().SetPosition({9, 9, 9});
      drag = &camera->AddComponent<CameraDrag>(&centre.GetTransform(), &centre.GetTransform(),
                                               settings);
      travel = &camera->AddComponent<CameraCinematicMovement>(
          std::vector<engine::Transform*>{mainStation, lowStation});
    });
    Frames(1);
  }

  // Pointer positions are fractions of the screen, as the scenarios give them.
  void Press(float x, float y) {
    engine::Input::MovePointer({x * 1280, y * 720});
    engine::Input::PressPointer();
    Frames(1);
  }
  void MoveTo(float x, float y) {
    engine::Input::MovePointer({x * 1280, y * 720});
    Frames(1);
  }
  void Release() {
    engine::Input::ReleasePointer();
    Frames(1);
  }
  void Drag(float fromX, float fromY, float toX, float toY) {
    Press(fromX, fromY);
    MoveTo(toX, toY);
    Release();
  }

  Vec3 CameraAt() const { return camera->GetTransform().Position(); }
  static void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
  void ExpectLooksAtCentre() const {
    const Vec3 toCentre = glm::normalize(kCentre - CameraAt());
    ExpectNear(camera->GetTransform().Forward(), toCentre);
  }

  engine::SceneObject* camera = nullptr;
  CameraDrag* drag = nullptr;
  CameraCinematicMovement* travel = nullptr;
  engine::Transform* mainStation = nullptr;
  engine::Transform* lowStation = nullptr;
};

TEST_F(CameraDragTest, APressWithoutMovingPutsTheCameraOnItsOrbitAtOnce) {
  LoadGarageCamera({.xAngle = 30, .yAngle = -20, .radius = 4});
  ExpectNear(CameraAt(), {9, 9, 9});  // nothing moves before the pointer does
  Press(0.6f, 0.6f);
  ExpectNear(CameraAt(), OnOrbit(30, -20, 4));
  ExpectLooksAtCentre();
}

TEST_F(CameraDragTest, DragsTurnTheOrbitByTheRotationSpeedPerViewAndClampThePitch) {
  struct Case {
    const char* what;
    float fromX, fromY, toX, toY;
    float yaw, pitch;
  };
  const Case cases[] = {
      {"across the whole width, left to right", 0, 0.5f, 1, 0.5f, 180, 0},
      {"a quarter to the right, from +z towards +x", 0.5f, 0.5f, 0.75f, 0.5f, 45, 0},
      {"a quarter to the left wraps below 0", 0.75f, 0.5f, 0.5f, 0.5f, 315, 0},
      {"a long way down stops 60 degrees above the horizon", 0.5f, 1, 0.5f, 0, 0, -60},
      {"a long way up stops at the horizon", 0.5f, 0, 0.5f, 1, 0, 0},
      {"a short way down", 0.5f, 0.5f, 0.5f, 0.4f, 0, -18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadGarageCamera();
    Drag(c.fromX, c.fromY, c.toX, c.toY);
    EXPECT_NEAR(drag->XAngle(), c.yaw, 1e-3);
    EXPECT_NEAR(drag->YAngle(), c.pitch, 1e-3);
    ExpectNear(CameraAt(), OnOrbit(c.yaw, c.pitch, 5));
    ExpectLooksAtCentre();
  }
}

TEST_F(CameraDragTest, TheWheelChangesTheDistanceOnlyWhileTheButtonIsHeldWithin1To10) {
  LoadGarageCamera();
  Press(0.5f, 0.5f);
  Release();
  engine::Input::Scroll(3);  // not held: nothing
  Frames(1);
  EXPECT_EQ(drag->Radius(), 5);
  ExpectNear(CameraAt(), OnOrbit(0, 0, 5));

  struct Case {
    float scroll, radius;
  };
  Press(0.5f, 0.5f);
  for (const Case& c : {Case{2, 3}, Case{-1.5f, 4.5f}, Case{20, 1}, Case{-40, 10}}) {
    engine::Input::Scroll(c.scroll);
    Frames(1);
    EXPECT_EQ(drag->Radius(), c.radius) << "after a scroll of " << c.scroll;
    ExpectNear(CameraAt(), OnOrbit(0, 0, c.radius));
  }
  Release();
}

TEST_F(CameraDragTest, ADragThatStartsOverUiDoesNotOrbitUntilTheButtonIsReleased) {
  LoadGarageCamera();
  Press(0.15f, 0.15f);  // on the button
  MoveTo(0.5f, 0.5f);   // off the UI, still held
  MoveTo(0.9f, 0.5f);
  ExpectNear(CameraAt(), {9, 9, 9});
  EXPECT_EQ(drag->XAngle(), 0);
  Release();
  Drag(0.5f, 0.5f, 0.75f, 0.5f);
  EXPECT_NEAR(drag->XAngle(), 45, 1e-3);
}

TEST_F(CameraDragTest, APointerRestingOverUiSuspendsOrbitingEvenWithoutAPress) {
  LoadGarageCamera();
  MoveTo(0.15f, 0.15f);  // hovering over the button, not pressed
  MoveTo(0.5f, 0.5f);
  Press(0.5f, 0.5f);  // the press off the UI is still swallowed: no release yet
  MoveTo(0.75f, 0.5f);
  EXPECT_EQ(drag->XAngle(), 0);
  Release();
  Drag(0.5f, 0.5f, 0.75f, 0.5f);
  EXPECT_NEAR(drag->XAngle(), 45, 1e-3);
}

// A finger orbits as the mouse does; while it drags, a second finger changes nothing, and
// where the resting mouse was does not hold up a finger's drag.
TEST_F(CameraDragTest, AFingerOrbitsLikeTheMouseAndASecondFingerIsIgnoredMeanwhile) {
  LoadGarageCamera();
  MoveTo(0.15f, 0.15f);  // the mouse rests on the button
  using engine::Input;
  // Finger gestures at fractions of the screen; `frame` runs the frame that sees them.
  const auto down = [](int id, float x, float y) { Input::TouchDown(id, {x * 1280, y * 720}); };
  const auto move = [](int id, float x, float y) { Input::TouchMove(id, {x * 1280, y * 720}); };
  const auto frame = [this] { Frames(1); };

  down(2, 0.5f, 0.5f);
  frame();
  move(2, 0.75f, 0.5f);
  down(4, 0.1f, 0.9f);
  frame();
  move(4, 0.9f, 0.9f);
  frame();
  EXPECT_NEAR(drag->XAngle(), 45, 1e-3);
  ExpectNear(CameraAt(), OnOrbit(45, 0, 5));
  Input::TouchUp(2);
  Input::TouchUp(4);
  frame();
  // A finger that pressed on the button waits for its own release, as the mouse does.
  down(1, 0.15f, 0.15f);
  frame();
  move(1, 0.5f, 0.5f);
  frame();
  move(1, 0.75f, 0.5f);
  frame();
  EXPECT_NEAR(drag->XAngle(), 45, 1e-3);
  Input::TouchUp(1);
  frame();
  // Lifted, the finger is over nothing, though it left the screen above the button.
  down(1, 0.15f, 0.15f);
  frame();
  Input::TouchUp(1);
  frame();
  frame();
  down(1, 0.5f, 0.5f);
  frame();
  move(1, 0.75f, 0.5f);
  frame();
  EXPECT_NEAR(drag->XAngle(), 90, 1e-3);
}

TEST_F(CameraDragTest, WhileLockedDragsDoNothingButTravelsStillMoveTheCamera) {
  LoadGarageCamera();
  MenuUIEvents::SendCameraLockedToMove();
  EXPECT_FALSE(drag->IsMovable());
  Drag(0, 0.5f, 1, 0.5f);
  ExpectNear(CameraAt(), {9, 9, 9});
  EXPECT_EQ(drag->XAngle(), 0);

  MenuUIEvents::SendCameraMove(CamerasEnum::Main);
  Frames(120);
  ExpectNear(CameraAt(), mainStation->Position());
  MenuUIEvents::SendCameraUnlockedToMove();
  Drag(0.5f, 0.5f, 0.75f, 0.5f);
  EXPECT_NEAR(drag->XAngle(), 135, 1e-2);
}

TEST_F(CameraDragTest, TheYawWrapsOnceAndLeavesExactly0And360) {
  struct Case {
    float start, step, expected;
  };
  // A rotation speed of 1 makes the direction's x the number of degrees turned back.
  for (const Case& c : {Case{350, 20, 10}, Case{10, -20, 350}, Case{340, 20, 360}, Case{20, -20, 0},
                        Case{100, 30, 130}}) {
    LoadGarageCamera({.rotationSpeed = 1, .xAngle = c.start});
    drag->RotateCamera({-c.step, 0, 0});
    EXPECT_NEAR(drag->XAngle(), c.expected, 1e-3) << c.start << " + " << c.step;
  }
}

TEST_F(CameraDragTest, ATravelReachesItsStationAndTheOrbitTakesOverFromThere) {
  LoadGarageCamera();
  MenuUIEvents::SendCameraMove(CamerasEnum::Main);
  Frames(60);
  const Vec3 halfway = CameraAt();
  EXPECT_GT(glm::distance(halfway, Vec3(9, 9, 9)), 0.5f);
  EXPECT_GT(glm::distance(halfway, mainStation->Position()), 0.1f);
  EXPECT_EQ(drag->XAngle(), 0);  // the orbit takes over only on arrival
  Frames(60);
  ExpectNear(CameraAt(), mainStation->Position());
  ExpectNear(camera->GetTransform().Forward(), mainStation->Forward());
  EXPECT_NEAR(drag->XAngle(), 90, 1e-2);
  EXPECT_NEAR(drag->YAngle(), -30, 1e-2);

  // The station is on the orbit, so a press there moves nothing.
  Press(0.5f, 0.5f);
  ExpectNear(CameraAt(), mainStation->Position(), 1e-2f);
  Release();
}

TEST_F(CameraDragTest, AStationLookingUpwardsHandsOverAnUnclampedPitchThatTheNextStepClamps) {
  LoadGarageCamera();
  MenuUIEvents::SendCameraMove(static_cast<CamerasEnum>(1));
  Frames(121);
  const float reportedPitch = camera->GetTransform().EulerAngles().x;
  EXPECT_GT(reportedPitch, 300);
  EXPECT_NEAR(drag->YAngle(), -reportedPitch, 1e-2);
  Press(0.5f, 0.5f);
  EXPECT_EQ(drag->YAngle(), -60);
  ExpectNear(CameraAt(), OnOrbit(drag->XAngle(), -60, 5));
  Release();
}

TEST_F(CameraDragTest, StationsAreCapturedOnceBeforeTheFirstFrame) {
  LoadGarageCamera();
  const Vec3 captured = mainStation->Position();
  mainStation->SetPosition({-20, 0, 0});
  MenuUIEvents::SendCameraMove(CamerasEnum::Main);
  Frames(121);
  ExpectNear(CameraAt(), captured);
}

TEST_F(CameraDragTest, ARequestForAMissingStationMovesNothingAndSaysSo) {
  LoadGarageCamera();
  MenuUIEvents::SendCameraMove(CamerasEnum::Rims);
  Frames(121);
  ExpectNear(CameraAt(), {9, 9, 9});
  EXPECT_EQ(camera->GetComponent<engine::Tweens>(), nullptr);
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_THAT(engine::Log::Lines().back().text,
              ::testing::HasSubstr("'GarageCamera' has no station 4"));
}

}  // namespace
}  // namespace test
