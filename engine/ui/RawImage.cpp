/*
 * Adds the texture's width and height to the base description, or null without one.
 */
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

namespace engine {

void RawImage::Describe(nlohmann::json& out) const {
  Graphic::Describe(out);
  if (texture)
    out["texture"] = {texture->width, texture->height};
  else
    out["texture"] = nullptr;
}

}  // namespace engine
