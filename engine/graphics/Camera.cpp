/*
 * Builds the view and projection matrices from the object's transform and the lens fields, and
 * uses both to place world points on the screen. The screen size is read from Input at each call,
 * so a resize takes effect at once.
 */
#include "engine/graphics/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Scene.h"

namespace engine {

Vec2 Camera::ScreenToViewport(Vec2 screen) {
  const Vec2 size = Input::ScreenSize();
  // A screen without width or height gives 0 on that axis instead of a division by zero.
  return {size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0};
}

float Camera::ScreenAspect() {
  const Vec2 size = Input::ScreenSize();
  return size.y > 0 ? size.x / size.y : 1;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  const Vec3 eye = transform.Position();
  return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const glm::vec4 clip = ProjectionMatrix(ScreenAspect()) * ViewMatrix() * glm::vec4(world, 1);
  // Measured along the forward axis, not straight to the point, so its sign tells front from
  // behind.
  const float depth = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
  // A point in the camera's plane has no projection; put it at the centre.
  if (std::abs(clip.w) < 1e-6f) return {0.5f, 0.5f, depth};
  // The division by w gives -1..1, which is moved to 0..1: x = 1 with w = 2 becomes 0.75.
  return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth};
}

Camera* Camera::Main(Scene& scene) {
  Camera* first = nullptr;
  for (Camera* camera : scene.FindComponents<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // A tagged camera wins even after an untagged one was found; `first` is only the fallback.
    if (camera->Object().Tag() == "MainCamera") return camera;
    if (!first) first = camera;
  }
  return first;
}

void Camera::Describe(nlohmann::json& out) const {
  out["fieldOfView"] = fieldOfView;
  out["near"] = nearClip;
  out["far"] = farClip;
}

}  // namespace engine
