/*
 * Adds the picture's fields to the graphic's description, the texture offset only when it is
 * non-zero.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

namespace engine {

void Image::Describe(nlohmann::json& out) const {
  Graphic::Describe(out);
  out["picture"] = picture;
  out["fillAmount"] = fillAmount;
  if (textureOffset != Vec2(0, 0)) out["textureOffset"] = {textureOffset.x, textureOffset.y};
}

}  // namespace engine
