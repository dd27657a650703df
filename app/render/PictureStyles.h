#pragma once
// The named pictures an Image can show: each is a shape drawn in code and tinted by the
// image's colour. Icons (handle, arrows, stars, lock, coin, wheel) keep their own square shape,
// centred in the rectangle; the others stretch over it. A name the table does not know
// draws as a plain rectangle, so a new picture is visible before it has its own style.
#include <string>
#include <vector>

#include "app/render/PixelBox.h"
#include "app/render/Surface.h"

namespace app::render {

// Draws the picture `style` over `box`, only inside `clip`.
void DrawPicture(Surface& surface, const std::string& style, const PixelBox& box,
                 const PixelBox& clip, const engine::Color& color);

// Every style the table knows, for tests and for a look at them all.
std::vector<std::string> KnownPictureStyles();

}  // namespace app::render
