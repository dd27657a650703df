/*
 * Reads the saved view before the first frame, passes it to the ChaseCamera on the same object,
 * and steps it on a key press or a call to Next. The ChaseCamera holds the current view; this
 * component keeps no copy.
 */
#include "kits/vehicle/CameraViewSwitch.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "kits/vehicle/ChaseCamera.h"

namespace vehicle {

ChaseCamera* CameraViewSwitch::Camera() {
  auto* camera = GetComponent<ChaseCamera>();
  if (!camera) engine::Log::Warning(Object().Name() + ": CameraViewSwitch needs a ChaseCamera");
  return camera;
}

void CameraViewSwitch::BeforeFirstFrame() {
  int saved = engine::Preferences::GetInt(CameraViewKey, 0);
  if (saved < 0 || saved >= kCameraViewCount) {
    engine::Log::Warning("CameraViewSwitch: \"CameraView\" is " + std::to_string(saved) +
                         ", which is no view (0, 1 or 2); showing the chase view");
    saved = 0;
  }
  if (ChaseCamera* camera = Camera()) camera->SetView(static_cast<CameraView>(saved));
}

void CameraViewSwitch::OnFrame() {
  if (engine::Input::KeyPressedThisFrame("c") || engine::Input::KeyPressedThisFrame("PadY")) Next();
}

void CameraViewSwitch::Next() {
  ChaseCamera* camera = Camera();
  if (!camera) return;
  // The remainder wraps the last view to the first: rear is 2, and (2 + 1) % 3 is 0, chase.
  const int next = (static_cast<int>(camera->View()) + 1) % kCameraViewCount;
  camera->SetView(static_cast<CameraView>(next));
  // Saved only after a camera has taken the view.
  engine::Preferences::SetInt(CameraViewKey, next);
}

}  // namespace vehicle
