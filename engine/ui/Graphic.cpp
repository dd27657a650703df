/*
 * Looks up the rectangle afresh on each call, and describes the graphic by its colour.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const {
  return GetComponent<RectTransform>();
}

void Graphic::Describe(nlohmann::json& out) const {
  out["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace engine
