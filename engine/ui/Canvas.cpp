/*
 * Works out scale and size from the current screen on each call, storing neither.
 */
#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/Input.h"

namespace engine {

float Canvas::ScaleFactor() const {
  if (referenceResolution.y <= 0) return 1;
  return Input::ScreenSize().y / referenceResolution.y;
}

Vec2 Canvas::SizeInUnits() const {
  const float scale = ScaleFactor();
  // A 1920 x 1080 screen with reference height 720 has scale 1.5 and gives 1280 x 720.
  return scale > 0 ? Input::ScreenSize() / scale : Vec2(0, 0);
}

void Canvas::Describe(nlohmann::json& out) const {
  out["sortOrder"] = sortOrder;
  out["referenceResolution"] = {referenceResolution.x, referenceResolution.y};
}

}  // namespace engine
