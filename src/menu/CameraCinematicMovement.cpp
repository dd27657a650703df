/*
 * Keeps a copy of each station's position and rotation, keyed by its place in the list, and tweens
 * this object to one of them when a camera number arrives. Because BeforeFirstFrame takes copies,
 * moving a station afterwards does not change where the camera goes. The end of the turn triggers
 * CameraDrag to read its angles again.
 */
#include "src/menu/CameraCinematicMovement.h"

#include <string>

#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "src/core/MenuUIEvents.h"
#include "src/menu/CameraDrag.h"

namespace Korvane::Menu {

void CameraCinematicMovement::BeforeFirstFrame() {
  _camDrag = GetComponent<CameraDrag>();
  if (!_camDrag)
    engine::Log::Warning("CameraCinematicMovement on '" + Object().Path() +
                         "' has no CameraDrag on its object; the orbit will not resume after a "
                         "travel");
  _camerasTransformsVectors.clear();
  for (size_t i = 0; i < _camerasTransforms.size(); ++i) {
    const engine::Transform* station = _camerasTransforms[i];
    // A null entry gets no key but still uses up its number: with A, null, C the keys are 0 and 2,
    // and a request for 1 ends in the warning of MoveToCamera.
    if (!station) continue;
    _camerasTransformsVectors[static_cast<int>(i)] =
        Vector3Point(GetPositionFromTransform(*station), GetRotationFromTransform(*station));
  }
  MenuUIEvents::OnCameraMove.Subscribe(this, &CameraCinematicMovement::MoveToCamera);
}

void CameraCinematicMovement::OnDestroyed() {
  MenuUIEvents::OnCameraMove.Unsubscribe(this, &CameraCinematicMovement::MoveToCamera);
}

void CameraCinematicMovement::MoveToCamera(CamerasEnum camera) {
  const int number = static_cast<int>(camera);
  const auto found = _camerasTransformsVectors.find(number);
  if (found == _camerasTransformsVectors.end()) {
    engine::Log::Warning("CameraCinematicMovement on '" + Object().Path() + "' has no station " +
                         std::to_string(number) + "; add its transform to the station list");
    return;
  }
  const Vector3Point& station = found->second;
  engine::Tween::Move(Object(), station.Position, _animationTime);
  // Only the turn carries a completion callback, since SetAngles reads nothing but the
  // orientation.
  engine::Tween::Rotate(Object(), engine::QuatFromEuler(station.Rotation), _animationTime,
                        {.onComplete = [this] {
                          // Without this, the next drag would start from the angles held before
                          // the travel and snap the camera back.
                          if (_camDrag) _camDrag->SetAngles();
                        }});
}

engine::Vec3 CameraCinematicMovement::GetPositionFromTransform(const engine::Transform& transform) {
  return transform.Position();
}

engine::Vec3 CameraCinematicMovement::GetRotationFromTransform(const engine::Transform& transform) {
  return transform.EulerAngles();
}

}  // namespace Korvane::Menu
