#pragma once
// A texture made at run time, drawn stretched over its rectangle and tinted by colour.
// Nothing is drawn while it has no texture.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
