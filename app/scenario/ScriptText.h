#pragma once
// How the runner writes values in its messages: texts quoted the way a script quotes them,
// numbers in their shortest exact form, so a message can be pasted back into a script.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Transform.h"

namespace app::scenario {

std::string Quote(std::string_view text);
// The text as one word of a script line: bare where the reader takes it so, else quoted.
// A line break cannot be written in a line at all: nothing then.
std::optional<std::string> ScriptWord(std::string_view text);
std::string NumberText(double value);
// The shortest text that reads back as the same 32-bit float.
std::string FloatText(float value);
std::string VectorText(engine::Vec3 value);
std::string ColourText(const engine::Color& colour);

}  // namespace app::scenario
