/*
 * Looks up a painter by style name and lets it draw into the box, within the clip. Painters share
 * one signature and build their picture from filled shapes, laid from back to front, so the order
 * of calls inside a painter matters. Sizes are shares of the box, some with a pixel limit, and
 * shades derive from the given colour and keep its alpha. A new style needs a painter and an entry
 * in the table.
 */
#include "app/render/PictureStyles.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "app/render/Shapes.h"

namespace app::render {
namespace {

using engine::Color;
using Painter = std::function<void(Surface&, const PixelBox&, const PixelBox&, const Color&)>;

Color Shade(const Color& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Moves each channel the given share of the way to 1: 0.2 lightened by 0.25 becomes 0.4.
Color Lighten(const Color& color, float amount) {
  return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount,
          color.b + (1 - color.b) * amount, color.a};
}

float MinSide(const PixelBox& box) {
  return std::min(box.Width(), box.Height());
}

// The largest square centred in the box.
PixelBox CentredSquare(const PixelBox& box) {
  const float half = MinSide(box) / 2;
  const Vec2 center = box.Center();
  return {center.x - half, center.y - half, center.x + half, center.y + half};
}

void Plain(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  FillRoundedBox(surface, box, clip, color, 0);
}

void Panel(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  // A tenth of the shorter side up to 28 pixels: 200 gives 20, while 400 gives 28.
  const float radius = std::min(MinSide(box) * 0.1f, 28.0f);
  FillRoundedBox(surface, box, clip, color, radius);
  // A faint rim keeps a dark panel apart from a dark background.
  DrawRoundedRim(surface, box.Inset(0.75f), clip, Lighten(color, 0.25f), radius, 1.5f);
}

void Button(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  const float radius = MinSide(box) * 0.25f;
  PixelBox face = box;
  // Raises the face's bottom edge by 8% of the height, at least 2 pixels, so a button 100 high
  // shows a lip of 8.
  face.bottom -= std::max(2.0f, box.Height() * 0.08f);
  // Only the lip below the face shows the darker edge.
  PixelBox lip = box;
  // Starts one corner radius above the face's bottom, because the dark edge also shows beside the
  // face's rounded lower corners.
  lip.top = face.bottom - radius;
  // The outline is that of the whole box, so the lip's corners line up with the button's; the lip
  // box just limits the area painted.
  FillShape(surface, lip, clip, Shade(color, 0.7f), RoundedBox(box, radius));
  FillRoundedBox(surface, face, clip, color, radius);
}

void Track(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  // Half the shorter side as radius makes the ends full half circles.
  FillRoundedBox(surface, box, clip, color, MinSide(box) / 2);
}

void Gauge(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  Track(surface, box, clip, color);
  // A highlight over the upper part: in a wide box 40 high the inset is 6 and the bottom edge lies
  // at 18, leaving a strip 12 high.
  PixelBox gloss = box.Inset(MinSide(box) * 0.15f);
  gloss.bottom = box.top + box.Height() * 0.45f;
  // White scaled by the picture's alpha, so the gloss fades along with it.
  FillRoundedBox(surface, gloss, clip, {1, 1, 1, 0.3f * color.a}, MinSide(gloss) / 2);
}

void Handle(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  const PixelBox square = CentredSquare(box);
  const float radius = square.Width() / 2;
  FillShape(surface, square, clip, color, Circle(square.Center(), radius),
            CircleCore(square.Center(), radius));
  // Centred at 0.92 of the radius and 0.16 wide, the ring runs from 0.84 out to the disc's edge.
  FillShape(surface, square, clip, Shade(color, 0.65f),
            Outline(Circle(square.Center(), radius * 0.92f), radius * 0.16f));
}

// The direction is -1 for left and 1 for right; it mirrors the horizontal offsets of all three
// corners.
void Arrow(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color,
           float direction) {
  const PixelBox square = CentredSquare(box).Inset(MinSide(box) * 0.1f);
  const Vec2 center = square.Center();
  const float half = square.Width() / 2;
  // In a box 100 square, half is 40: the tip lies 32 from the centre and the back edge 24 on the
  // other side.
  const Vec2 tip{center.x + direction * half * 0.8f, center.y};
  const Vec2 upper{center.x - direction * half * 0.6f, square.top};
  const Vec2 lower{center.x - direction * half * 0.6f, square.bottom};
  FillShape(surface, square, clip, color, Polygon({tip, upper, lower}));
}

void Star(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  const PixelBox square = CentredSquare(box);
  const Vec2 center = square.Center();
  const float outer = square.Width() / 2, inner = outer * 0.45f;
  auto point = [&](int index, float radius) {
    // Index 0 points straight up; points and notches alternate every 36 degrees.
    const float angle = static_cast<float>(index) * std::numbers::pi_v<float> / 5;
    return Vec2(center.x + radius * std::sin(angle), center.y - radius * std::cos(angle));
  };
  std::vector<Vec2> outline;
  // Even corners are the star's five points and odd ones the notches between them.
  for (int corner = 0; corner < 10; ++corner)
    outline.push_back(point(corner, corner % 2 ? inner : outer));
  const DistanceField star = Polygon(std::move(outline));
  FillShape(surface, square, clip, color, star);
}

// A star not earned: the same shape, dark.
void DimStar(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  Star(surface, box, clip, Shade(color, 0.3f));
}

void Lock(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  const PixelBox square = CentredSquare(box);
  const float side = square.Width();
  // With a side of 100 the body spans 15 to 85 across and 45 to 100 down.
  const PixelBox body{square.left + side * 0.15f, square.top + side * 0.45f,
                      square.right - side * 0.15f, square.bottom};
  const Vec2 hinge{square.Center().x, body.top};
  // With a side of 100 the ring's middle line has radius 25 and its band is 10 wide, so the
  // shackle's top lies 30 above the body.
  const float shackle = side * 0.25f;
  // The shackle is the upper half of a ring standing on the body.
  const PixelBox aboveBody{square.left, square.top, square.right, body.top + 1};
  auto ring = Outline(Circle(hinge, shackle), side * 0.1f);
  // Reaches one pixel into the body, which is painted afterwards and covers the overlap, so no gap
  // shows at the joint.
  auto upperHalf = RoundedBox(aboveBody, 0);
  // The larger of two distances is inside only where both shapes are, which cuts the ring down to
  // its upper half.
  FillShape(surface, square, clip, Shade(color, 0.8f),
            [ring, upperHalf](Vec2 at) { return std::max(ring(at), upperHalf(at)); });
  FillRoundedBox(surface, body, clip, color, side * 0.08f);
  const Vec2 hole{body.Center().x, body.Center().y - side * 0.03f};
  FillShape(surface, body, clip, Shade(color, 0.4f), Circle(hole, side * 0.07f));
}

void Coin(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  const PixelBox square = CentredSquare(box);
  const Vec2 center = square.Center();
  const float radius = square.Width() / 2;
  FillShape(surface, square, clip, Shade(color, 0.75f), Circle(center, radius),
            CircleCore(center, radius));
  // Leaves the outer 18% of the darker disc showing as the coin's edge.
  FillShape(surface, square, clip, color, Circle(center, radius * 0.82f));
  FillShape(surface, square, clip, Lighten(color, 0.35f),
            Outline(Circle(center, radius * 0.6f), radius * 0.08f));
}

// A steering wheel seen from the driver: a thick rim around a hub.
void Wheel(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  const PixelBox square = CentredSquare(box);
  const Vec2 center = square.Center();
  const float radius = square.Width() / 2;
  // The rim's band runs from 0.75 to 0.97 of the radius, inside the square.
  FillShape(surface, square, clip, color, Outline(Circle(center, radius * 0.86f), radius * 0.22f));
  FillShape(surface, square, clip, color, Circle(center, radius * 0.2f));
}

// A wheel seen from the side: the tyre, and a rim in the picture's colour with `spokes`
// spokes, each `width` (a share of the radius) wide.
void RimPicture(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color,
                int spokes, float width) {
  const PixelBox square = CentredSquare(box);
  const Vec2 center = square.Center();
  const float radius = square.Width() / 2;
  // The tyre has a fixed near-black colour and takes just the alpha from the picture's.
  FillShape(surface, square, clip, {0.07f, 0.07f, 0.08f, color.a}, Circle(center, radius),
            CircleCore(center, radius));
  // This dark disc is what shows between the spokes; its edge meets the outer edge of the ring
  // drawn next.
  FillShape(surface, square, clip, Shade(color, 0.35f), Circle(center, radius * 0.68f));
  FillShape(surface, square, clip, color, Outline(Circle(center, radius * 0.64f), radius * 0.08f));
  const float half = radius * width / 2;
  for (int k = 0; k < spokes; ++k) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / spokes;
    // The minus on the cosine makes spoke 0 point straight up, as y grows downwards. The second
    // vector is the first turned by a right angle, to give the spoke its width.
    const Vec2 along{std::sin(angle), -std::cos(angle)}, across{-along.y, along.x};
    // Starts inside the hub's radius of 0.16 and ends on the ring's middle line at 0.64, so both
    // ends join without a gap.
    const Vec2 inner = center + along * (radius * 0.12f);
    const Vec2 outer = center + along * (radius * 0.64f);
    // The spoke widens outwards, to 1.4 times its inner width.
    FillShape(surface, square, clip, color,
              Polygon({inner - across * half, outer - across * half * 1.4f,
                       outer + across * half * 1.4f, inner + across * half}));
  }
  // Painted after the spokes to cover their inner ends.
  FillShape(surface, square, clip, color, Circle(center, radius * 0.16f));
}

// A stretch of road seen from above: kerb lines along both edges and a dashed centre
// line of eight dashes, each starting half-way along its eighth, so the picture tiles.
void Road(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color) {
  Plain(surface, box, clip, color);
  const Color paint = Lighten(color, 0.45f);
  // The thickness of a kerb line; a centre dash reaches this far to each side of the middle, so it
  // is twice as thick.
  const float line = std::max(2.0f, box.Height() * 0.05f);
  FillRoundedBox(surface, {box.left, box.top, box.right, box.top + line}, clip, paint, 0);
  FillRoundedBox(surface, {box.left, box.bottom - line, box.right, box.bottom}, clip, paint, 0);
  constexpr int kDashes = 8;
  const float period = box.Width() / kDashes, middle = box.Center().y;
  for (int dash = 0; dash < kDashes; ++dash) {
    // At a width of 800 the period is 100: dashes cover 50 to 100, 150 to 200 and so on up to 750
    // to 800. The last one touches the right edge, and the next tile opens with a gap.
    const float start = box.left + period * (static_cast<float>(dash) + 0.5f);
    FillRoundedBox(surface, {start, middle - line, start + period / 2, middle + line}, clip, paint,
                   0);
  }
}

// A parking sensor's arc: a band bowed away from the car (`bow` -1 up, 1 down on the
// screen, whose y grows downwards) whose ends touch the box's lower (upper) corners.
void Arc(Surface& surface, const PixelBox& box, const PixelBox& clip, const Color& color,
         float bow) {
  // A little over half the height, so the crown covers the middle of the box.
  const float band = std::max(2.0f, box.Height() * 0.55f);
  const float rise = box.Height() - band;  // from the ends' middle to the crown's
  const float half = box.Width() / 2;
  // The radius of a circle from half its chord and its rise. A box 200 by 40 has a band of 22 and
  // a rise of 18, which gives about 287. The lower limit of 1 prevents division by zero in a box 2
  // pixels high, where the band fills the height.
  const float radius = (half * half + rise * rise) / (2 * std::max(rise, 1.0f));
  // Half a band in from the edge, so the band's outer side just touches the box at the crown.
  const float crown = bow < 0 ? box.top + band / 2 : box.bottom - band / 2;
  // For an upward bow the centre lies below the crown, which on this surface means a larger y.
  const Vec2 center{box.Center().x, crown - bow * radius};
  FillShape(surface, box, clip, color, Outline(Circle(center, radius), band));
}

const std::map<std::string, Painter>& Styles() {
  using namespace std::placeholders;
  // Built on first use and shared by later calls. Painters with extra parameters have them bound
  // here to fit the common signature: rim-a is RimPicture with 5 spokes, each 0.22 of the radius
  // wide.
  static const std::map<std::string, Painter> styles = {
      {"panel", Panel},
      {"button", Button},
      {"track", Track},
      {"gauge", Gauge},
      {"handle", Handle},
      {"arrow-left", std::bind(Arrow, _1, _2, _3, _4, -1.0f)},
      {"arrow-right", std::bind(Arrow, _1, _2, _3, _4, 1.0f)},
      {"star", Star},
      {"star-dim", DimStar},
      {"lock", Lock},
      {"coin", Coin},
      {"wheel", Wheel},
      {"rim-a", std::bind(RimPicture, _1, _2, _3, _4, 5, 0.22f)},
      {"rim-b", std::bind(RimPicture, _1, _2, _3, _4, 10, 0.08f)},
      {"rim-c", std::bind(RimPicture, _1, _2, _3, _4, 3, 0.40f)},
      {"rim-d", std::bind(RimPicture, _1, _2, _3, _4, 8, 0.14f)},
      {"road", Road},
      {"arc-up", std::bind(Arc, _1, _2, _3, _4, -1.0f)},
      {"arc-down", std::bind(Arc, _1, _2, _3, _4, 1.0f)},
  };
  return styles;
}

}  // namespace

void DrawPicture(Surface& surface, const std::string& style, const PixelBox& box,
                 const PixelBox& clip, const Color& color) {
  // Painters can therefore count on a positive width and height.
  if (box.IsEmpty()) return;
  const auto& styles = Styles();
  const auto found = styles.find(style);
  if (found == styles.end()) {
    Plain(surface, box, clip, color);
  } else {
    found->second(surface, box, clip, color);
  }
}

std::vector<std::string> KnownPictureStyles() {
  std::vector<std::string> names;
  // The names come out in the map's sorted order, so arc-down is first, whatever the order in the
  // table.
  for (const auto& [name, painter] : Styles()) names.push_back(name);
  return names;
}

}  // namespace app::render
