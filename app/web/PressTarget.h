#pragma once
// What a press at a point of the picture reaches: the game, or a part of an advertisement
// drawn over it. A press acts on an ad when it is let go over the part it began on.
#include "engine/Transform.h"

namespace app {

enum class PressTarget { Game, AdCover, AdClose, Banner };

// `at` in the picture's pixels, origin bottom-left.
PressTarget PressTargetAt(engine::Vec2 at, engine::Vec2 pictureSize);

// The ad's answer to a press let go over the part it began on.
void ReleaseOver(PressTarget target);

}  // namespace app
