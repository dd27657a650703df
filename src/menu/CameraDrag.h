#pragma once
// Orbits the garage camera around the shown car while the player drags the mouse or a
// finger over the part of the view that no UI covers. A press that lands on UI suspends orbiting
// until the button is released; while locked (a tuning menu is open) drags do nothing. Sits on the
// camera's own object, beside CameraCinematicMovement, which hands over to it after a travel.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Transform.h"

namespace engine {
class Camera;
}

namespace Korvane::Menu {

class CameraDrag : public engine::Component {
 public:
  // The settings of the orbit; the defaults are the component's.
  struct Settings {
    float rotationSpeed = 180;  // degrees for a drag across the whole view
    float xAngle = 0;           // yaw, degrees
    float yAngle = 0;           // pitch, degrees; negative puts the camera above the centre
    float radius = 5;
    float maxY = 60;  // the pitch stays in -maxY .. minY
    float minY = 0;
  };

  CameraDrag(engine::Transform* carTransform, engine::Transform* target, Settings settings);
  CameraDrag(engine::Transform* carTransform, engine::Transform* target)
      : CameraDrag(carTransform, target, Settings{}) {}

  void BeforeFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void LockCamera();
  void UnlockCamera();
  // Takes yaw and pitch from the camera's orientation, unclamped (after a travel).
  void SetAngles();
  void RotateCamera(engine::Vec3 direction);
  engine::Vec3 GetDirection() const;
  engine::Vec3 GetScreenSpacePosition() const;
  void SetPreviousPosition();
  void OnMouseButtonDown();
  void OnMouseButtonActive();
  void ClampAngleX();
  bool IsOverUI() const;

  float XAngle() const { return _xAngle; }
  float YAngle() const { return _yAngle; }
  float Radius() const { return _radius; }
  bool IsMovable() const { return _isMovable; }
  void Describe(nlohmann::json& out) const override;

 private:
  static constexpr float kMinRadius = 1;
  static constexpr float kMaxRadius = 10;

  void FollowPointer();

  engine::Transform* _carTransform;
  engine::Transform* _target;
  float _rotationSpeed;
  float _xAngle;
  float _yAngle;
  float _radius;
  float _maxY;
  float _minY;
  engine::Camera* _camera = nullptr;
  engine::Vec3 _previousPos{0, 0, 0};
  bool _isOverUI = false;
  bool _isMovable = true;
  int _pointer = engine::Input::kMouse;  // the pointer that orbits, see FollowPointer
};

}  // namespace Korvane::Menu
