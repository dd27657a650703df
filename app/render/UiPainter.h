#pragma once
// The UI of every shown canvas, back to front in the engine's draw order: images by
// picture style, colour, fill amount and texture offset (the picture repeats), raw images'
// textures, labels' text, each laid out from its screen rectangle. A button's own graphic shows its
// state: darker while pressed, grey while it cannot be used.
#include <cstdint>
#include <string>

#include "app/render/Surface.h"
#include "app/render/TextPainter.h"
#include "engine/Scene.h"

namespace app::render {

void DrawUi(const engine::Scene& scene, Surface& surface, TextPainter& text);
// A digest of everything DrawUi reads for a surface `height` pixels high: equal digests
// draw the same UI, so a frame whose digest has not changed can keep last frame's.
std::uint64_t UiFingerprint(const engine::Scene& scene, float height);

// FNV-1a over the bytes of plain values, for such digests.
class Digest {
 public:
  template <class T>
  Digest& Add(const T& value) {
    return AddBytes(&value, sizeof value);
  }
  Digest& Add(const std::string& text) {
    Add(text.size());
    return AddBytes(text.data(), text.size());
  }
  Digest& AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

// The colour a button's graphic is drawn in for its state.
engine::Color ButtonLook(const engine::Color& color, bool pressed, bool disabled);

}  // namespace app::render
