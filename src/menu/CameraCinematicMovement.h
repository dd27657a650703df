#pragma once
// Sends the garage camera travelling to the station a menu asks for on
// MenuUIEvents.OnCameraMove, and hands the orbit over to the CameraDrag on the same object
// when it arrives. The stations are read once, before the first frame: entry i of the list
// is the station of the CamerasEnum value numbered i.
#include <map>
#include <vector>

#include "engine/Component.h"
#include "src/core/CamerasEnum.h"
#include "src/menu/Vector3Point.h"

namespace Korvane::Menu {

class CameraDrag;

class CameraCinematicMovement : public engine::Component {
 public:
  explicit CameraCinematicMovement(std::vector<engine::Transform*> camerasTransforms,
                                   float animationTime = 2)
      : _animationTime(animationTime), _camerasTransforms(std::move(camerasTransforms)) {}

  void BeforeFirstFrame() override;
  void OnDestroyed() override;

  void MoveToCamera(CamerasEnum camera);
  static engine::Vec3 GetPositionFromTransform(const engine::Transform& transform);
  static engine::Vec3 GetRotationFromTransform(const engine::Transform& transform);

 private:
  float _animationTime;
  std::vector<engine::Transform*> _camerasTransforms;
  CameraDrag* _camDrag = nullptr;
  std::map<int, Vector3Point> _camerasTransformsVectors;
};

}  // namespace Korvane::Menu
