/*
 * Turns pointer movement into yaw, pitch and radius, and places the camera on a sphere around the
 * orbit centre. Each frame picks the pointer, decides whether UI owns it, checks the lock, and
 * only then lets a press or a held drag reach RotateCamera. The angles persist between drags, so
 * whatever else turns the camera must be followed by SetAngles.
 */
#include "src/menu/CameraDrag.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/PointerCast.h"
#include "src/core/MenuUIEvents.h"

namespace Korvane::Menu {

CameraDrag::CameraDrag(engine::Transform* carTransform, engine::Transform* target,
                       Settings settings)
    : _carTransform(carTransform),
      _target(target),
      _rotationSpeed(settings.rotationSpeed),
      _xAngle(settings.xAngle),
      _yAngle(settings.yAngle),
      _radius(settings.radius),
      _maxY(settings.maxY),
      _minY(settings.minY) {}

void CameraDrag::BeforeFirstFrame() {
  _camera = GetComponent<engine::Camera>();
  if (!_camera)
    engine::Log::Warning("CameraDrag on '" + Object().Path() +
                         "' has no Camera on its object; put it on the garage camera");
  if (!_carTransform || !_target)
    engine::Log::Warning("CameraDrag on '" + Object().Path() +
                         "' needs the orbit centre and the target it looks at; it will not orbit");
  MenuUIEvents::OnCameraLockedToMove.Subscribe(this, &CameraDrag::LockCamera);
  MenuUIEvents::OnCameraUnlockedToMove.Subscribe(this, &CameraDrag::UnlockCamera);
}

void CameraDrag::OnDestroyed() {
  MenuUIEvents::OnCameraLockedToMove.Unsubscribe(this, &CameraDrag::LockCamera);
  MenuUIEvents::OnCameraUnlockedToMove.Unsubscribe(this, &CameraDrag::UnlockCamera);
}

void CameraDrag::OnFrame() {
  // Runs first so that a newly chosen pointer's press is still seen by the checks below in the
  // same frame.
  FollowPointer();
  // A press that began over UI belongs to the UI until it is released, even once the
  // pointer has left the button.
  if (!_isOverUI) {
    // Tested every frame, so a drag that began on the open view also stops once it meets UI.
    _isOverUI = IsOverUI();
    if (_isOverUI) return;
  } else {
    if (!engine::Input::PointerReleasedThisFrame(_pointer)) return;
    _isOverUI = false;
  }
  // Checked after the UI tracking, which therefore stays current while the camera is locked.
  if (!_isMovable) return;
  // The press must come before the held check: it resets the previous position, so the first step
  // of a drag is zero instead of a jump from where the last drag ended.
  if (engine::Input::PointerPressedThisFrame(_pointer)) OnMouseButtonDown();
  if (engine::Input::PointerHeld(_pointer)) OnMouseButtonActive();
}

// One pointer orbits at a time: the one held, else the one that pressed last. A new
// pointer's press is judged on its own, so a finger's drag is not held up by where the
// mouse or another finger was.
void CameraDrag::FollowPointer() {
  // The release frame still belongs to the old pointer; OnFrame needs to see that release to clear
  // _isOverUI.
  if (engine::Input::PointerHeld(_pointer) || engine::Input::PointerReleasedThisFrame(_pointer))
    return;
  for (const int id : engine::Input::ActivePointers())
    if (id != _pointer && engine::Input::PointerPressedThisFrame(id)) {
      _pointer = id;
      _isOverUI = false;
      return;
    }
}

void CameraDrag::LockCamera() {
  _isMovable = false;
}

void CameraDrag::UnlockCamera() {
  _isMovable = true;
}

// The orbit offset points from the centre to the camera, opposite to the view direction, hence the
// half turn in yaw and the negated pitch. Euler angles of (20, 200, 0) give pitch -20 and yaw 20.
// The radius is left as it was.
void CameraDrag::SetAngles() {
  const engine::Vec3 angles = GetTransform().EulerAngles();
  _yAngle = -angles.x;
  _xAngle = angles.y - 180;
}

void CameraDrag::RotateCamera(engine::Vec3 direction) {
  // Direction is previous minus current, so a drag of 0.1 of the view to the right adds 18 degrees
  // at the default speed of 180.
  _xAngle -= _rotationSpeed * direction.x;
  // With the default limits, a step from -10 to 8 stops at 0. If the settings put -_maxY above
  // _minY, this order yields _minY, where std::clamp would be undefined.
  _yAngle = std::min(std::max(_yAngle - _rotationSpeed * direction.y, -_maxY), _minY);
  _radius = std::clamp(_radius - engine::Input::ScrollDelta(), kMinRadius, kMaxRadius);
  ClampAngleX();
  // Angles and radius have already changed by now; without both transforms only the placement is
  // skipped.
  if (!_carTransform || !_target) return;
  const engine::Vec3 offset =
      engine::QuatFromEuler({_yAngle, _xAngle, 0}) * engine::Vec3(0, 0, _radius);
  engine::Transform& transform = GetTransform();
  // The centre of the orbit and the point looked at are separate transforms, so the view need not
  // be aimed at the centre.
  transform.SetPosition(_carTransform->Position() + offset);
  transform.LookAt(_target->Position(), engine::Vec3(0, 1, 0));
}

engine::Vec3 CameraDrag::GetDirection() const {
  return _previousPos - GetScreenSpacePosition();
}

engine::Vec3 CameraDrag::GetScreenSpacePosition() const {
  // Viewport units make a drag count as a share of the view, whatever the resolution.
  const engine::Vec2 viewport =
      engine::Camera::ScreenToViewport(engine::Input::PointerPosition(_pointer));
  return {viewport.x, viewport.y, 0};
}

void CameraDrag::SetPreviousPosition() {
  _previousPos = GetScreenSpacePosition();
}

void CameraDrag::OnMouseButtonDown() {
  SetPreviousPosition();
}

void CameraDrag::OnMouseButtonActive() {
  RotateCamera(GetDirection());
  SetPreviousPosition();
}

// Corrects by one turn at most: 370 becomes 10 and -5 becomes 355, while exactly 360 stays.
void CameraDrag::ClampAngleX() {
  if (_xAngle > 360)
    _xAngle -= 360;
  else if (_xAngle < 0)
    _xAngle += 360;
}

bool CameraDrag::IsOverUI() const {
  // The mouse rests somewhere; a finger off the screen is over nothing.
  const bool onScreen = _pointer == engine::Input::kMouse || engine::Input::PointerHeld(_pointer) ||
                        engine::Input::PointerReleasedThisFrame(_pointer);
  const engine::Scene* scene = Object().GetScene();
  // With no scene the answer is false, so the orbit is not held back.
  return onScreen && scene &&
         !engine::CastPointer(*scene, engine::Input::PointerPosition(_pointer)).empty();
}

void CameraDrag::Describe(nlohmann::json& out) const {
  Component::Describe(out);
  out["xAngle"] = _xAngle;
  out["yAngle"] = _yAngle;
  out["radius"] = _radius;
  out["isMovable"] = _isMovable;
  out["isOverUI"] = _isOverUI;
  out["pointer"] = _pointer;
}

}  // namespace Korvane::Menu
