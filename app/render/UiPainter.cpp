/*
 * Paints a scene's UI graphics into a Surface and computes a digest of what that painting reads.
 * DrawUi and UiFingerprint walk the same draw-order list, turn each screen rectangle into a pixel
 * box with the given height, and take the colour from ColorOf, so a button's state reaches both.
 * Images, raw images and labels are told apart by casts; another kind of graphic paints nothing. A
 * property newly read while drawing must enter the digest too, or a frame kept for an equal digest
 * would be out of date.
 */
#include "app/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "app/render/PictureStyles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerCast.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace app::render {
namespace {

using engine::Color;

Color Tint(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color ColorOf(const engine::Graphic& graphic) {
  const auto* button = graphic.GetComponent<engine::Button>();
  if (!button) return graphic.color;
  const auto state = button->State();
  return ButtonLook(graphic.color, state == engine::Button::VisualState::Pressed,
                    state == engine::Button::VisualState::Disabled);
}

void DrawTexture(Surface& surface, const engine::Texture& texture, const PixelBox& box,
                 const Color& tint) {
  // An empty texture would give the clamps below an upper bound under 0, which std::clamp does not
  // allow, and an empty box would be divided by.
  if (texture.width <= 0 || texture.height <= 0 || box.IsEmpty()) return;
  const PixelBox area = box.Intersect(
      {0, 0, static_cast<float>(surface.Width()), static_cast<float>(surface.Height())});
  // Rounds outwards, so a pixel the box only touches is painted too; its centre may lie outside
  // the box, and the clamps then pick the edge texel. With a box from 10 to 20 and a texture 5
  // high, y = 10 gives v = 0.95 and row 4, the last one stored.
  for (int y = static_cast<int>(std::floor(area.top)); y < std::ceil(area.bottom); ++y) {
    // Texture rows run bottom to top, the surface's top to bottom.
    const float v = (box.bottom - (y + 0.5f)) / box.Height();
    const int row = std::clamp(static_cast<int>(v * texture.height), 0, texture.height - 1);
    for (int x = static_cast<int>(std::floor(area.left)); x < std::ceil(area.right); ++x) {
      const float u = (x + 0.5f - box.left) / box.Width();
      const int column = std::clamp(static_cast<int>(u * texture.width), 0, texture.width - 1);
      surface.Blend(x, y, Tint(texture.Pixel(column, row), tint));
    }
  }
}

// The share of a picture size by which an offset shifts it, 0 up to 1.
float Wrapped(float offset) {
  // Rounding down keeps negative offsets moving the same way: -0.25 becomes 0.75. NaN and
  // infinities count as no shift.
  return std::isfinite(offset) ? offset - std::floor(offset) : 0;
}

// The image's picture moved by its texture offset inside its rectangle, repeating: what
// leaves one side comes back in at the other. A larger offset samples further along the
// picture, so the picture moves left (x) and down (y).
void DrawImage(Surface& surface, const engine::Image& image, const PixelBox& box, PixelBox clip,
               const Color& color) {
  const float shiftX = Wrapped(image.textureOffset.x) * box.Width();
  const float shiftY = Wrapped(image.textureOffset.y) * box.Height();
  if (shiftX == 0 && shiftY == 0) {
    DrawPicture(surface, image.picture, box, clip, color);
    return;
  }
  // The moved copies reach past the box, so they are cut to it; the caller's cut for the fill
  // amount stays in force.
  clip = clip.Intersect(box);
  // The copies meet on a whole pixel, where neither leaves a half-covered seam.
  const float moveX = std::round(box.right - shiftX) - box.right;
  const float moveY = std::round(box.top + shiftY) - box.top;
  // Two copies each way cover the box. For a box from 0 to 100 and an x offset of 0.25, the copies
  // start at -25 and 75.
  for (const float x : {moveX, moveX + box.Width()})
    for (const float y : {moveY, moveY - box.Height()})
      DrawPicture(surface, image.picture, box.Moved(x, y), clip, color);
}

}  // namespace

Color ButtonLook(const Color& color, bool pressed, bool disabled) {
  // Disabled wins over pressed. The weights sum to 1, so channels within 0..1 end between 0.35
  // (black) and 0.65 (white), without hue.
  if (disabled) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float muted = 0.35f + grey * 0.3f;
    return {muted, muted, muted, color.a * 0.8f};
  }
  if (pressed) return {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a};
  return color;
}

void DrawUi(const engine::Scene& scene, Surface& surface, TextPainter& text) {
  const float height = static_cast<float>(surface.Height());
  const PixelBox whole{0, 0, static_cast<float>(surface.Width()), height};
  for (const engine::Graphic* graphic : engine::GraphicsInDrawOrder(scene)) {
    const engine::RectTransform* rect = graphic->Rect();
    const PixelBox box = FromScreenRect(rect->ScreenRect(), height);
    const Color color = ColorOf(*graphic);
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
      PixelBox clip = whole;
      // Cuts the picture instead of squeezing it: a box at 10, 200 wide and filled to 0.25, shows
      // up to x = 60.
      clip.right =
          std::min(clip.right, box.left + box.Width() * std::clamp(image->fillAmount, 0.0f, 1.0f));
      DrawImage(surface, *image, box, clip, color);
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
      if (raw->texture) DrawTexture(surface, *raw->texture, box, color);
    } else if (const auto* label = dynamic_cast<const engine::Label*>(graphic)) {
      text.Draw(surface, label->text, label->fontSize * rect->ScaleFactor(), label->alignment, box,
                whole, color);
    }
  }
}

std::uint64_t UiFingerprint(const engine::Scene& scene, float height) {
  Digest digest;
  for (const engine::Graphic* graphic : engine::GraphicsInDrawOrder(scene)) {
    const engine::RectTransform* rect = graphic->Rect();
    const PixelBox box = FromScreenRect(rect->ScreenRect(), height);
    const Color color = ColorOf(*graphic);
    digest.Add(box.left).Add(box.top).Add(box.right).Add(box.bottom);
    // The colour after the button's state, so a press alone changes the digest.
    digest.Add(color.r).Add(color.g).Add(color.b).Add(color.a);
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
      // The letter marks the kind, which keeps different kinds with the same box and colour apart.
      digest.Add('i')
          .Add(image->picture)
          .Add(image->fillAmount)
          .Add(image->textureOffset.x)
          .Add(image->textureOffset.y);
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
      digest.Add('r').Add(raw->texture.get());
      // The pixels count as well as the address, since a texture rewritten in place keeps its
      // pointer.
      if (raw->texture) {
        const engine::Texture& texture = *raw->texture;
        digest.Add(texture.width).Add(texture.height);
        digest.AddBytes(texture.pixels.data(), texture.pixels.size());
      }
    } else if (const auto* label = dynamic_cast<const engine::Label*>(graphic)) {
      digest.Add('l')
          .Add(label->text)
          .Add(label->fontSize * rect->ScaleFactor())
          .Add(label->alignment);
    }
  }
  return digest.Value();
}

}  // namespace app::render
