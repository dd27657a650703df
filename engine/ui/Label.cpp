/*
 * Adds the text to what the graphic already describes.
 */
#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

namespace engine {

void Label::Describe(nlohmann::json& out) const {
  Graphic::Describe(out);
  out["text"] = text;
}

}  // namespace engine
