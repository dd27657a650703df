#pragma once
// A view into the scene from its object, looking along the object's forward axis.
// It converts between screen, viewport and world points and gives the renderer its
// matrices (left-handed, y up, z forward; depth maps to -1..1).
#include <glm/mat4x4.hpp>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background{0.45f, 0.6f, 0.75f, 1};

  // Screen pixels (origin bottom-left, Input::ScreenSize()) to viewport fractions:
  // (0, 0) bottom-left, (1, 1) top-right.
  static Vec2 ScreenToViewport(Vec2 screen);
  // x and y in viewport fractions, z the distance in front of the camera (negative
  // behind it).
  Vec3 WorldToViewport(Vec3 world) const;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // The aspect of Input::ScreenSize().
  static float ScreenAspect();

  // The active camera tagged "MainCamera", else the first active camera, depth-first;
  // nullptr when the scene has none.
  static Camera* Main(Scene& scene);

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
