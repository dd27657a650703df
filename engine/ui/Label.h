#pragma once
// A line of text drawn in its rectangle, vertically centred.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 24;  // reference units
  TextAlignment alignment = TextAlignment::Center;

  void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
