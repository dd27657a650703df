/*
 * Builds the driving scene's on-screen interface as objects under one canvas. BuildDrivingHud
 * makes the driving controls, then the level buttons and the two yes/no pop-ups, and last the
 * input component, which takes the pointers gathered in OnScreenControls along with the chosen
 * scheme. Buttons are wired in two ways: Bind puts a logic component on the button's own object
 * and calls one of its methods, while BindToLoader searches the scene for its SceneLoader at the
 * moment of the press.
 */
#include "content/city/DrivingHud.h"

#include <algorithm>
#include <utility>

#include "content/common/Ui.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "kits/vehicle/CameraViewSwitch.h"
#include "kits/vehicle/HoldButton.h"
#include "kits/vehicle/SteeringWheel.h"
#include "src/core/GameSettings.h"
#include "src/game/CarFlip.h"
#include "src/game/CustomInputSystem.h"
#include "src/game/GamePopUpButtons.h"
#include "src/game/LeaveLevelPopup.h"
#include "src/game/RestartLevelPopup.h"
#include "src/game/RestartQuestion.h"
#include "src/game/Timer.h"
#include "src/scenes/SceneLoader.h"

namespace content {
namespace {

using namespace Korvane::Game;
using Korvane::Scenes::SceneLoader;

// Black at 0.6 opacity: the scene behind a question is dimmed but can still be seen.
constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};
constexpr engine::Color kControl{0.15f, 0.17f, 0.22f, 0.85f};
constexpr engine::Color kGas{0.20f, 0.65f, 0.30f, 0.9f};
constexpr engine::Color kBrake{0.75f, 0.25f, 0.25f, 0.9f};
// How far over the car must lie before the flip button rights it: more than 60 degrees
// from upright, so a car stuck on its side can be saved, one on a slope is left alone.
constexpr float kFlipMagnitude = -0.5f;

// An icon replaces the caption, so the arrow buttons pass an empty one. Sizes follow the place:
// the 180 by 64 handbrake gets its text size from the shorter side, 64 * 0.22, about 14, so a wide
// button does not get oversized letters.
vehicle::HoldButton& AddHoldButton(engine::SceneObject& parent, const std::string& name,
                                   const Place& place, const std::string& caption,
                                   engine::Color color, const std::string& icon = "") {
  engine::SceneObject& object = AddPanel(parent, name, place, color, "button").Object();
  if (!icon.empty()) {
    // The picture takes no pointer itself, so a press on it still reaches the button panel.
    AddPanel(object, "Icon", Fill(place.size.x * 0.22f), colors::kText, icon).raycastTarget = false;
  } else {
    AddLabel(object, "Label", Fill(4), caption, std::min(place.size.x, place.size.y) * 0.22f);
  }
  return object.AddComponent<vehicle::HoldButton>();
}

vehicle::SteeringWheel& AddSteeringWheel(engine::SceneObject& parent) {
  // The mark is 34 across, so at radius 104 its outer edge lies at 121, inside the wheel's own
  // radius of 130. Change these numbers together or the mark leaves the rim.
  constexpr float kDiameter = 260, kMarkRadius = 104;
  engine::SceneObject& object =
      AddPanel(parent, "SteeringWheel", At({0, 0}, {175, 175}, {kDiameter, kDiameter}),
               {0.80f, 0.82f, 0.86f, 0.9f}, "wheel")
          .Object();
  auto& wheel = object.AddComponent<vehicle::SteeringWheel>();
  engine::Image& mark = AddPanel(object, "RimMark", At({0.5f, 0.5f}, {0, kMarkRadius}, {34, 34}),
                                 colors::kGold, "handle");
  mark.raycastTarget = false;
  wheel.rimMark = mark.GetComponent<engine::RectTransform>();
  // The same constant placed the mark above, so the component and the layout agree on its distance
  // from the centre.
  wheel.rimMarkRadius = kMarkRadius;
  return wheel;
}

// Wheel and arrows share the bottom left corner, pedals and plain buttons the bottom right, and
// they overlap: the left arrow spans x 30 to 170, the wheel 45 to 305. The returned struct only
// points at components that belong to the scene objects.
vehicle::OnScreenControls BuildDrivingControls(engine::SceneObject& canvas) {
  // No picture of its own: only the controls take the pointer, the view around them not.
  engine::SceneObject& group = AddUiObject(canvas, "DrivingControls", Fill());
  vehicle::OnScreenControls controls;
  controls.steeringWheel = &AddSteeringWheel(group);
  controls.brakePedal =
      &AddHoldButton(group, "BrakePedal", At({1, 0}, {-225, 105}, {110, 150}), "BRAKE", kBrake);
  controls.gasPedal =
      &AddHoldButton(group, "GasPedal", At({1, 0}, {-90, 125}, {110, 190}), "GAS", kGas);
  controls.leftArrow = &AddHoldButton(group, "LeftArrowButton", At({0, 0}, {100, 105}, {140, 140}),
                                      "", kControl, "arrow-left");
  controls.rightArrow = &AddHoldButton(
      group, "RightArrowButton", At({0, 0}, {260, 105}, {140, 140}), "", kControl, "arrow-right");
  controls.brakeButton =
      &AddHoldButton(group, "BrakeButton", At({1, 0}, {-260, 105}, {140, 140}), "BRAKE", kBrake);
  controls.gasButton =
      &AddHoldButton(group, "GasButton", At({1, 0}, {-100, 105}, {140, 140}), "GAS", kGas);
  // Centred at height 300 and 64 high, it begins at 268, clear of the gas pedal, whose top is at
  // 125 + 95 = 220.
  controls.handbrakeButton = &AddHoldButton(
      group, "HandbrakeButton", At({1, 0}, {-157, 300}, {180, 64}), "HANDBRAKE", kControl);
  return controls;
}

// Extra arguments go to the constructor of Logic, as the flip button's angle limit does. The
// listener keeps a reference to the component, which works because both sit on the same button
// object.
template <class Logic, class Operation, class... Args>
void Bind(engine::Button& button, Operation operation, Args&&... args) {
  auto& logic = button.Object().AddComponent<Logic>(std::forward<Args>(args)...);
  button.AddClickListener([&logic, operation] { (logic.*operation)(); });
}

// A confirming button calls an operation of the scene's loader, as a button bound to it.
void BindToLoader(engine::Button& button, void (SceneLoader::*operation)()) {
  // The loader is found at the press, not here, so it may join the scene after the HUD is built.
  button.AddClickListener([&button, operation] {
    auto* loader = button.Object().GetScene()->FindComponent<SceneLoader>();
    if (loader)
      (loader->*operation)();
    else
      engine::Log::Warning(button.Object().Name() +
                           ": the scene has no SceneLoader to switch with");
  });
}

// A full-screen shade, so nothing behind the question can be pressed, with the question
// and its two answers.
struct Question {
  // These refer to objects in the canvas's tree; the struct can be dropped once the buttons are
  // bound.
  engine::SceneObject& popUp;
  engine::Label& question;
  engine::Button& confirm;
  engine::Button& cancel;
};

// Text and answers are children of the shade, so they come and go with it. The answers are 200
// wide and centred 130 to either side, which leaves 60 between them.
Question AddQuestion(engine::SceneObject& canvas, const std::string& name,
                     const std::string& questionName, const std::string& text,
                     const std::string& confirmName, const std::string& cancelName) {
  engine::SceneObject& popUp = AddPanel(canvas, name, Fill(), kBackdrop, "").Object();
  engine::SceneObject& box =
      AddPanel(popUp, name + "Box", At({0.5f, 0.5f}, {0, 0}, {640, 300})).Object();
  auto& question = AddLabel(box, questionName, At({0.5f, 1}, {0, -85}, {600, 80}), text, 36);
  auto& confirm =
      AddButton(box, confirmName, At({0.5f, 0}, {-130, 70}, {200, 70}), "YES", colors::kAccept);
  auto& cancel =
      AddButton(box, cancelName, At({0.5f, 0}, {130, 70}, {200, 70}), "NO", colors::kCancel);
  return {popUp, question, confirm, cancel};
}

// The top left row runs pause at x 10 to 160, restart at 170 to 340 and flip at 355 to 475, so
// widening one means moving those after it.
void BuildLevelButtons(engine::SceneObject& canvas) {
  Bind<PauseButton>(AddButton(canvas, "PauseButton", At({0, 1}, {85, -50}, {150, 64}), "PAUSE"),
                    &PauseButton::ShowPopUp);
  Bind<RestartButton>(
      AddButton(canvas, "RestartButton", At({0, 1}, {255, -50}, {170, 64}), "RESTART"),
      &RestartButton::ShowPopUp);
  auto& timer = AddLabel(canvas, "Timer", At({0, 1}, {170, -115}, {320, 44}), "00 : 00 : 00", 30);
  timer.Object().AddComponent<Timer>(&timer);
  // Top right, clear of the pause buttons and the pedals: every scheme has it.
  AddButton(canvas, "CameraButton", At({1, 1}, {-85, -50}, {150, 64}), "CAMERA")
      .AddClickListener([&canvas] {
        if (auto* views = canvas.GetScene()->FindComponent<vehicle::CameraViewSwitch>())
          views->Next();
        else
          engine::Log::Warning("CameraButton: the scene has no camera to switch");
      });
  // Beside the pause buttons, clear of the road ahead and of the banner at the top centre.
  Bind<CarFlip>(AddButton(canvas, "FlipButton", At({0, 1}, {415, -50}, {120, 64}), "FLIP"),
                &CarFlip::Flip, kFlipMagnitude);
}

// In both pop-ups "YES" goes to the scene loader and "NO" to a component on the cancel button that
// hides the pop-up.
void BuildPopUps(engine::SceneObject& canvas) {
  Question leave = AddQuestion(canvas, "LeaveLevelPopup", "LeaveLevelPopupText", "Leave the level?",
                               "LeaveConfirmButton", "LeaveCancelButton");
  leave.popUp.AddComponent<LeaveLevelPopup>();
  BindToLoader(leave.confirm, &SceneLoader::LoadGarage);
  Bind<LeaveCancelButton>(leave.cancel, &LeaveCancelButton::HidePopUp);

  Question restart =
      AddQuestion(canvas, "RestartLevelPopup", "RestartQuestion", RestartQuestion::LevelQuestion,
                  "RestartConfirmButton", "RestartCancelButton");
  restart.popUp.AddComponent<RestartLevelPopup>();
  restart.question.Object().AddComponent<RestartQuestion>();
  // Loading the city again sets the same level up from the saved "LevelID".
  BindToLoader(restart.confirm, &SceneLoader::LoadCity);
  Bind<RestartCancelButton>(restart.cancel, &RestartCancelButton::HidePopUp);
}

// A scheme set in GameSettings wins; kCityControls applies only while none is set.
CustomMobileInputType SceneControls() {
  const auto& chosen = Korvane::GameSettings::Current().controlType;
  return chosen ? static_cast<CustomMobileInputType>(*chosen) : kCityControls;
}

}  // namespace

void BuildDrivingHud(engine::SceneObject& canvas) {
  const vehicle::OnScreenControls controls = BuildDrivingControls(canvas);
  BuildLevelButtons(canvas);
  BuildPopUps(canvas);
  // Comes last because it needs the finished controls.
  canvas.AddChild("DrivingInput").AddComponent<CustomInputSystem>(SceneControls(), controls);
}

}  // namespace content
