#pragma once
// Scrolls the picture of the image on its object sideways with game time; the picture
// repeats, so the scrolling never ends.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {
class Image;
}

class Parallax : public engine::Component {
 public:
  float speed = 0.5f;  // offset units per second
  float start = 0;     // offset at time 0
  engine::Vec2 offset{0, 0};

  void OnCreated() override;
  void OnFrame() override;

 private:
  engine::Image* _image = nullptr;
};
