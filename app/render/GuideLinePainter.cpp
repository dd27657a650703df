/*
 * Paints vehicle guide lines as flat coloured ribbons on the ground. Draw collects the shown
 * GuideLines, turns their path pieces into triangles with AddRibbon and issues one draw call per
 * colour, all through a single vertex buffer that is refilled each time. It tests against the
 * depth already in the framebuffer, so it belongs after the opaque world, and it sets its own GL
 * state and switches blending, offset and depth mask back at the end.
 */
#include "app/render/GuideLinePainter.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/Color.h"
#include "kits/vehicle/GuideLines.h"

namespace app::render {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kLineWidth = 0.08f;  // metres
constexpr float kMarkWidth = 0.06f;
constexpr Color kPathColor{1.0f, 0.85f, 0.1f, 0.9f};
// Indexed by mark number, so the order has to match that of the path's marks.
constexpr std::array<Color, vehicle::kGuideMarks> kMarkColors{
    {{0.95f, 0.2f, 0.15f, 0.95f}, {1.0f, 0.85f, 0.1f, 0.95f}, {0.25f, 0.85f, 0.35f, 0.95f}}};

const char* kVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";
const char* kFragment = R"(
uniform vec4 tint;
out vec4 colour;
void main() {
  colour = tint;
}
)";

// Two triangles covering the ground `width` wide along the piece from `a` to `b`.
void AddRibbon(std::vector<Vec3>& out, Vec3 a, Vec3 b, float width) {
  const Vec3 along = b - a;
  const Vec3 flat{along.x, 0, along.z};
  // A piece with no horizontal length has no sideways direction, and normalising it would divide
  // by zero.
  if (glm::length(flat) < 1e-5f) return;
  // The direction turned a quarter in the ground plane. For a piece along +z and a width of 0.08,
  // side is (-0.04, 0, 0), giving 0.04 to either side.
  const Vec3 side = glm::normalize(Vec3(-flat.z, 0, flat.x)) * (width / 2);
  // Both ends keep their own height, so the ribbon follows a slope lengthwise but stays level
  // across.
  out.insert(out.end(), {a - side, a + side, b + side, a - side, b + side, b - side});
}

}  // namespace

GuideLinePainter::GuideLinePainter()
    : program_(BuildProgram(kVertex, kFragment)),
      layout_(MakeVertexArray()),
      vertices_(MakeBuffer()) {
  glBindVertexArray(layout_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
  glEnableVertexAttribArray(0);
  // The vertex array remembers this buffer and format, so Draw need not describe them again.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
  glBindVertexArray(0);
}

void GuideLinePainter::Draw(const engine::Scene& scene, const glm::mat4& viewProjection) {
  std::vector<const vehicle::GuideLines*> shown;
  for (const auto* lines : scene.FindComponents<vehicle::GuideLines>())
    if (lines->Shown()) shown.push_back(lines);
  if (shown.empty()) return;

  glUseProgram(program_.Get());
  glUniformMatrix4fv(glGetUniformLocation(program_.Get(), "viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  const GLint tintAt = glGetUniformLocation(program_.Get(), "tint");
  glBindVertexArray(layout_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
  glEnable(GL_DEPTH_TEST);
  // Lines are hidden by what stands in front of them but leave no depth, so crossing ribbons do
  // not cut each other out.
  glDepthMask(GL_FALSE);
  // A ribbon's winding as seen by the camera depends on the view, so both faces are drawn.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The second pair of factors leaves the framebuffer's alpha as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the ribbons towards the camera, which keeps them from flickering against
  // the ground they lie on.
  glPolygonOffset(-1, -16);
  std::vector<Vec3> ribbons;
  // Uploads and draws what has gathered in one colour, then empties the list so the next colour
  // starts afresh.
  const auto draw = [&](const Color& color) {
    if (ribbons.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ribbons.size() * sizeof(Vec3)),
                 ribbons.data(), GL_STREAM_DRAW);
    glUniform4f(tintAt, color.r, color.g, color.b, color.a);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ribbons.size()));
    ribbons.clear();
  };
  for (const vehicle::GuideLines* lines : shown) {
    const vehicle::GuidePath& path = lines->Path();
    // Pairs start at index 1, so a side with no points or a single one adds nothing.
    for (const auto* side : {&path.left, &path.right})
      for (std::size_t i = 1; i < side->size(); ++i)
        AddRibbon(ribbons, (*side)[i - 1], (*side)[i], kLineWidth);
    draw(kPathColor);
    for (int mark = 0; mark < vehicle::kGuideMarks; ++mark) {
      AddRibbon(ribbons, path.marks[mark][0], path.marks[mark][1], kMarkWidth);
      draw(kMarkColors[mark]);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  // glClear obeys the depth mask too: left off, the next clear would not reset the depth buffer.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace app::render
