#pragma once
// The garage's menus and its car catalogue: the balance, browsing and buying cars, the
// stats, the play and tuning buttons, the bottom bar with the link button and the career
// badge, the race-type window, the customisation and upgrade windows and both purchase
// pop-ups, plus the "Currency" wallet and the "CarsAnchor" catalogue as scene roots.
// docs/scene-objects.md lists every control by name.
#include "engine/Scene.h"

namespace content {

// The web address the link button opens; a setting of the garage scene.
inline constexpr const char* kLinkButtonAddress = "https://example.org/parking-game/more-games";

// Call once the canvas exists as a root. The catalogue's root is added after the canvas,
// so every menu listening to it is created before it broadcasts; the career badge's
// counter comes before the race-type window for the same reason.
void BuildGarageMenus(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace content
