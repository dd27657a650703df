#pragma once
// A marker that bobs up and down about the place it started from and spins slowly about
// its own up axis (half a degree a frame).
#include "engine/Component.h"
#include "engine/Transform.h"

class ArrowPointer : public engine::Component {
 public:
  float t = 0;        // seconds of game time since the marker started
  float Amp = 0.25f;  // world units
  float Freq = 2;     // radians per second
  float Offset = 0;
  engine::Vec3 StartPos{0, 0, 0};

  void BeforeFirstFrame() override;
  void OnFrame() override;
  void Describe(nlohmann::json& out) const override;
};
