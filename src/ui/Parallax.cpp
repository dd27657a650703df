/*
 * Computes the offset afresh from the game clock, so frame times do not add up errors: with the
 * defaults, 3 seconds give 1.5.
 */
#include "src/ui/Parallax.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

void Parallax::OnCreated() {
  _image = GetComponent<engine::Image>();
  if (!_image)
    engine::Log::Warning("Parallax on '" + Object().Path() +
                         "' has no Image on its object; add the picture to scroll");
}

void Parallax::OnFrame() {
  offset.x = start + static_cast<float>(engine::Time::Now()) * speed;
  if (_image) _image->textureOffset = offset;
}
