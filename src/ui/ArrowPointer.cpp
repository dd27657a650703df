/*
 * Works out the height from the accumulated time and the stored start, not from the last position,
 * so the bobbing does not drift.
 */
#include "src/ui/ArrowPointer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Time.h"

void ArrowPointer::BeforeFirstFrame() {
  StartPos = GetTransform().Position();
}

void ArrowPointer::OnFrame() {
  t += engine::Time::DeltaTime();
  // With the defaults one full bob takes pi seconds.
  Offset = Amp * std::sin(t * Freq);
  engine::Transform& transform = GetTransform();
  transform.SetPosition(StartPos + engine::Vec3(0, Offset, 0));
  transform.Rotate(engine::Vec3(0, 1, 0), 0.5f);
}

void ArrowPointer::Describe(nlohmann::json& out) const {
  Component::Describe(out);
  out["t"] = t;
  out["Offset"] = Offset;
}
