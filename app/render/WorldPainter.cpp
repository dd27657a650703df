/*
 * Draws a scene's 3D view with two GL programs: one lights meshes, the other fades flat patches
 * towards their rim and serves shadows, glows and particle dots. Draw clears the frame, gathers
 * the drawable renderers into a View with their matrices and distances, and hands it to the
 * passes. Opaque parts go first because they fill the depth buffer that patches, dots and
 * see-through parts test without writing. Each of those passes sets its own program, blending and
 * depth mask. DrawPatch and DrawDots upload into the buffer UsePatchProgram leaves bound, so that
 * call must come before them.
 */
#include "app/render/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <limits>

#include "app/render/Meshes.h"
#include "engine/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Projector.h"
#include "engine/graphics/ShadowCaster.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"

namespace app::render {
namespace {

using engine::Color;
using engine::Vec3;

// Sunlight from above, a little from the left and from behind the usual camera.
const Vec3 kTowardsLight = glm::normalize(Vec3(-0.35f, 1.0f, -0.45f));
// The share of light a face turned away still gets. A face square to the light gets 0.45 + 0.55 =
// 1, one at 60 degrees 0.45 + 0.55 × 0.5 = 0.725.
constexpr float kAmbient = 0.45f;
// Glows lie just above the ground plane (y = 0), clear of the garage's low stage, and
// spread past the projector's size. Shadows lie just below them.
constexpr float kGlowHeight = 0.06f;
// Makes up for the fade: at the middle of the projector's own edge, 1 / 1.4 of the way out, about
// a quarter of the tint's strength is left.
constexpr float kGlowSpread = 1.4f;
// Serves both as the lowest height a shadow may have and as its clearance above the ground under
// the wheels.
constexpr float kShadowHeight = 0.04f;
// The alpha here is the upper limit for a puff of opacity 1; DrawDots multiplies the two.
constexpr Color kDust{0.72f, 0.68f, 0.6f, 0.55f};
// The most materials one renderer's parts draw in; more fall back to the last one.
constexpr int kMaxMaterials = 16;

// The part number arrives as a float, so 0.5 is added before the cut to an integer: 1.999 becomes
// 2, not 1. It is passed on flat because a blend of two part numbers would name a wrong material.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float part;
uniform mat4 model;
uniform mat3 normalTurn;
uniform mat4 viewProjection;
out vec3 worldNormal;
flat out int material;
void main() {
  worldNormal = normalTurn * normal;
  material = int(part + 0.5);
  gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

// Pass 0 draws the opaque parts, pass 1 the see-through ones.
const char* kMeshFragment = R"(
in vec3 worldNormal;
flat in int material;
uniform vec4 materials[16];
uniform int materialCount;
uniform int seeThroughPass;
uniform vec3 towardsLight;
uniform float ambient;
out vec4 colour;
void main() {
  vec4 base = materials[min(material, materialCount - 1)];
  if (base.a <= 0.0 || (base.a < 1.0) != (seeThroughPass == 1)) discard;
  vec3 n = normalize(worldNormal);
  if (!gl_FrontFacing) n = -n;  // the underside of an open surface
  float light = ambient + (1.0 - ambient) * max(0.0, dot(n, towardsLight));
  colour = vec4(base.rgb * light, base.a);
}
)";

// A flat patch on the ground whose colour fades from its middle (uv 0, 0) to its rim.
const char* kPatchVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 viewProjection;
out vec2 place;
void main() {
  place = uv;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";
// Full strength in the middle, 0.75² = 0.56 halfway out and 0 at the rim. The corners, where the
// dot product is 2, clamp to 0, so the square patch looks round.
const char* kPatchFragment = R"(
in vec2 place;
uniform vec4 tint;
out vec4 colour;
void main() {
  float fade = clamp(1.0 - dot(place, place), 0.0, 1.0);
  colour = vec4(tint.rgb, tint.a * fade * fade);
}
)";

// The matrix that turns a face's normal with the model: the cofactors, which stay
// defined when a size of 0 flattens the model, signed so normals keep pointing out.
glm::mat3 NormalTurn(const glm::mat3& m) {
  // A scale of (2, 1, 1) gives (1, 2, 2), which tilts normals as the stretched surface needs.
  // Their length changes, but the fragment shader normalises them. For a mirroring model the
  // cofactors point inwards, hence the change of sign.
  glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

// GL answers -1 for a name the linked program does not use, and ignores values later sent to -1,
// so a misspelt name shows no error.
GLint Uniform(const GlProgram& program, const char* name) {
  return glGetUniformLocation(program.Get(), name);
}

// Where a shadow lies: on the ground under the caster's lowest wheel (the garage's stage
// lifts it), else just above the ground plane.
float ShadowHeight(const engine::ShadowCaster& caster) {
  // Stays infinite when the caster has no wheel, which selects the fallback below.
  float lowest = std::numeric_limits<float>::infinity();
  for (const auto* wheel : caster.Object().GetComponentsInChildren<engine::MeshRenderer>())
    if (wheel->shape == engine::MeshShape::Wheel)
      lowest = std::min(lowest, wheel->GetTransform().Position().y);
  if (!std::isfinite(lowest)) return kShadowHeight;
  // With the lowest wheel at 0.5 and belowWheels at 0.3, the shadow lies at 0.24. The maximum
  // keeps it from sinking under the ground plane when a wheel dips.
  return std::max(kShadowHeight, lowest - caster.belowWheels + kShadowHeight);
}

// Shadows darken what is below them, and so do particles; the frame's own alpha stays
// opaque.
void BlendOver() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// A glow is light: it adds to what it falls on.
void BlendAdding() {
  // Sums do not depend on their order, so overlapping glows need no sorting.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

}  // namespace

// Members are initialised in the order the header declares them, so both programs must stay
// declared ahead of the uniform locations looked up in them.
WorldPainter::WorldPainter()
    : meshProgram_(BuildProgram(kMeshVertex, kMeshFragment)),
      patchProgram_(BuildProgram(kPatchVertex, kPatchFragment)),
      mesh_{.viewProjection = Uniform(meshProgram_, "viewProjection"),
            .towardsLight = Uniform(meshProgram_, "towardsLight"),
            .ambient = Uniform(meshProgram_, "ambient"),
            .model = Uniform(meshProgram_, "model"),
            .normalTurn = Uniform(meshProgram_, "normalTurn"),
            .materials = Uniform(meshProgram_, "materials"),
            .materialCount = Uniform(meshProgram_, "materialCount"),
            .seeThroughPass = Uniform(meshProgram_, "seeThroughPass")},
      patch_{.viewProjection = Uniform(patchProgram_, "viewProjection"),
             .tint = Uniform(patchProgram_, "tint")},
      patchLayout_(MakeVertexArray()),
      patchVertices_(MakeBuffer()) {
  // The vertex array records the attribute layout together with the buffer bound at each pointer
  // call. It does not record the array buffer binding itself, which is why UsePatchProgram binds
  // the buffer again before uploads.
  glBindVertexArray(patchLayout_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, patchVertices_.Get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PatchVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(PatchVertex),
                        reinterpret_cast<void*>(offsetof(PatchVertex, uv)));
  glBindVertexArray(0);
}

void WorldPainter::Draw(engine::Scene& scene, int width, int height) {
  engine::Camera* camera = engine::Camera::Main(scene);
  const Color sky = camera ? camera->background : Color{0, 0, 0, 1};
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClearDepthf(1);
  // glClear obeys the depth mask: with writing left off, the old depths would survive and hide the
  // new frame.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;

  // The height is at least 1 in the aspect ratio, so an empty viewport does not divide by zero.
  View view{
      .view = camera->ViewMatrix(),
      .viewProjection = camera->ProjectionMatrix(static_cast<float>(width) / std::max(height, 1)) *
                        camera->ViewMatrix(),
      .placed = {}};
  const Vec3 eye = camera->GetTransform().Position();
  for (const auto* renderer : scene.FindComponents<engine::MeshRenderer>()) {
    // The shader indexes up to materialCount - 1, which would be negative for a renderer without
    // materials.
    if (!renderer->IsActiveAndEnabled() || renderer->materials.empty()) continue;
    // DrawMeshes dereferences the mesh of a custom shape, so one without a mesh must not get into
    // the list.
    if (renderer->shape == engine::MeshShape::Custom && !renderer->mesh) continue;
    // The size applies in the object's own axes, before its transform, and leaves the object's
    // origin where it was.
    const glm::mat4 model =
        renderer->GetTransform().LocalToWorld() * glm::scale(glm::mat4(1), renderer->size);
    // The distance is measured to the object's origin, not to its nearest surface, so large or
    // interlocking see-through objects are ordered only roughly.
    view.placed.push_back({renderer, model, glm::length(Vec3(model[3]) - eye)});
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  DrawOpaque(view);
  DrawGroundPatches(scene, view);
  guideLines_.Draw(scene, view.viewProjection);
  DrawParticles(scene, view);
  DrawSeeThrough(view);

  // Leaves depth writing on and the other states off for whatever draws next, whichever pass or
  // mesh set them last.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  meshes_.ForgetDropped();
}

void WorldPainter::DrawOpaque(const View& view) {
  UseMeshProgram(view);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawMeshes(view.placed, false);
}

// Patches on the ground test depth but leave it, pulled towards the camera so they win
// over the ground they lie on.
void WorldPainter::DrawGroundPatches(const engine::Scene& scene, const View& view) {
  UsePatchProgram(view);
  // The last mesh drawn may have left culling on, and a patch can face either way round.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The first number scales with the patch's slope in depth, the second is a constant step;
  // negative values bring it nearer.
  glPolygonOffset(-1, -8);
  // Shadows come before glows, so light adds to the darkened ground and is not darkened itself.
  DrawShadows(scene);
  DrawGlows(scene);
  // Left on, the offset would pull the guide lines' and particles' triangles forward as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPainter::DrawShadows(const engine::Scene& scene) {
  BlendOver();
  for (const auto* caster : scene.FindComponents<engine::ShadowCaster>())
    if (caster->IsActiveAndEnabled())
      DrawPatch(caster->GetTransform().LocalToWorld(), caster->size.x, caster->size.y,
                ShadowHeight(*caster), {0, 0, 0, caster->darkness});
}

void WorldPainter::DrawGlows(const engine::Scene& scene) {
  BlendAdding();
  for (const auto* projector : scene.FindComponents<engine::Projector>())
    if (projector->IsActiveAndEnabled())
      DrawPatch(projector->GetTransform().LocalToWorld(), projector->size.x * kGlowSpread,
                projector->size.y * kGlowSpread, kGlowHeight, projector->material.color);
}

// Soft dots turned to the camera, blended over what they pass in front of: the particle
// systems' bursts and the dust from the tyres of a car sliding sideways.
void WorldPainter::DrawParticles(const engine::Scene& scene, const View& view) {
  // The guide lines are drawn between the two patch passes, so the program, layout and buffer are
  // bound afresh.
  UsePatchProgram(view);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  BlendOver();
  for (const auto* system : scene.FindComponents<engine::ParticleSystem>()) {
    if (!system->IsActiveAndEnabled()) continue;
    // The length of the first column is the transform's x scale, which stands for the scale in
    // every direction.
    const glm::mat4 placement = system->GetTransform().LocalToWorld();
    // Every particle of a burst has the same opacity.
    const std::vector<Particle> burst =
        ParticlesOf(*system, Vec3(placement[3]), glm::length(Vec3(placement[0])));
    DrawDots(view, burst, 0, burst.size(), system->color);
  }
  for (const auto* car : scene.FindComponents<vehicle::CarController>()) {
    const auto* body = car->GetComponent<engine::Rigidbody>();
    if (!car->IsActiveAndEnabled() || !body) continue;
    const engine::Transform& transform = car->GetTransform();
    const Vec3 velocity = body->Velocity();
    // Only the sideways part of the velocity counts, left and right alike: (3, 0, 4) with the
    // right axis along x gives 3, and driving straight ahead gives 0.
    const float slide = std::abs(glm::dot(velocity, transform.Right()));
    const Vec3 away = -velocity * 0.15f;
    for (const auto* wheel : car->Object().GetComponentsInChildren<engine::MeshRenderer>()) {
      if (wheel->shape != engine::MeshShape::Wheel) continue;
      const Vec3 contact = wheel->GetTransform().Position() - Vec3(0, car->wheelRadius, 0);
      const std::vector<Particle> puffs = DustOf(contact, away, slide, engine::Time::Now());
      // Puffs may differ in opacity while DrawDots takes one opacity per call, so each puff gets
      // its own call.
      for (std::size_t i = 0; i < puffs.size(); ++i) DrawDots(view, puffs, i, i + 1, kDust);
    }
  }
}

// Over everything else, without writing depth, farthest first so nearer ones blend over.
void WorldPainter::DrawSeeThrough(View& view) {
  // Sorting in place is possible because the opaque pass is done with the list. A stable sort
  // keeps renderers at equal distance in the scene's order, so they do not swap from frame to
  // frame.
  std::stable_sort(view.placed.begin(), view.placed.end(),
                   [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
  UseMeshProgram(view);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  BlendOver();
  DrawMeshes(view.placed, true);
}

void WorldPainter::UseMeshProgram(const View& view) {
  // Uniform calls reach the program in use, so this must come first.
  glUseProgram(meshProgram_.Get());
  glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(mesh_.towardsLight, 1, glm::value_ptr(kTowardsLight));
  glUniform1f(mesh_.ambient, kAmbient);
}

void WorldPainter::UsePatchProgram(const View& view) {
  glUseProgram(patchProgram_.Get());
  glUniformMatrix4fv(patch_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glBindVertexArray(patchLayout_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, patchVertices_.Get());
}

// Runs once for each mesh pass. A renderer that mixes opaque and see-through materials, such as
// alphas 1 and 0.4, is drawn in both, and the shader discards the pixels belonging to the other
// pass.
void WorldPainter::DrawMeshes(const std::vector<Placed>& placed, bool seeThrough) {
  glUniform1i(mesh_.seeThroughPass, seeThrough ? 1 : 0);
  for (const Placed& item : placed) {
    const engine::MeshRenderer& renderer = *item.renderer;
    const bool custom = renderer.shape == engine::MeshShape::Custom;
    const engine::Mesh& mesh = custom ? *renderer.mesh : MeshOf(renderer.shape);
    const auto& materials = renderer.materials;
    const bool hasSeeThrough = std::any_of(materials.begin(), materials.end(),
                                           [](const engine::Material& m) { return m.color.a < 1; });
    const bool hasOpaque = std::any_of(materials.begin(), materials.end(),
                                       [](const engine::Material& m) { return m.color.a >= 1; });
    // Skips renderers whose pixels the shader would discard entirely in this pass.
    if (seeThrough ? !hasSeeThrough : !hasOpaque) continue;

    const MeshBuffer& buffer = meshes_.Of(mesh, custom ? renderer.mesh : nullptr);
    const glm::mat3 turn(item.model);
    // A closed mesh hides its back faces, so they can be culled. An open one shows both sides, and
    // the shader turns the normal round for the back.
    if (mesh.closed)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    // The world is left-handed, so outer faces wound counter-clockwise show clockwise
    // on the screen; a mirroring model turns that round again.
    glFrontFace(glm::determinant(turn) < 0 ? GL_CCW : GL_CW);
    // kMaxMaterials must match the size of the materials array in kMeshFragment.
    std::array<glm::vec4, kMaxMaterials> colours{};
    // With 20 materials, 16 are sent, and parts 16 to 19 take the one at index 15.
    const int count = static_cast<int>(std::min<std::size_t>(materials.size(), kMaxMaterials));
    for (int i = 0; i < count; ++i) {
      const Color& c = materials[static_cast<std::size_t>(i)].color;
      colours[static_cast<std::size_t>(i)] = {c.r, c.g, c.b, c.a};
    }
    const glm::mat3 normalTurn = NormalTurn(turn);
    glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(mesh_.normalTurn, 1, GL_FALSE, glm::value_ptr(normalTurn));
    glUniform4fv(mesh_.materials, count, glm::value_ptr(colours[0]));
    glUniform1i(mesh_.materialCount, count);
    glBindVertexArray(buffer.layout.Get());
    glDrawArrays(GL_TRIANGLES, 0, buffer.count);
  }
}

void WorldPainter::DrawPatch(const glm::mat4& placement, float width, float length,
                             float heightAbove, const Color& tint) {
  // Dropping the height keeps the patch level; it gets shorter as the object tilts and grows with
  // the object's scale.
  auto onGround = [](glm::vec4 axis) { return Vec3(axis.x, 0, axis.z); };
  const Vec3 across = onGround(placement[0]) * (width / 2);
  const Vec3 along = onGround(placement[2]) * (length / 2);
  Vec3 center(placement[3]);
  center.y = heightAbove;
  const std::array<PatchVertex, 4> corners{{{center - across - along, {-1, -1}},
                                            {center + across - along, {1, -1}},
                                            {center + across + along, {1, 1}},
                                            {center - across + along, {-1, 1}}}};
  // Every patch replaces the buffer's whole contents, so the draw must follow before the next
  // upload.
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
  glUniform4f(patch_.tint, tint.r, tint.g, tint.b, tint.a);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void WorldPainter::DrawDots(const View& view, const std::vector<Particle>& particles,
                            std::size_t from, std::size_t to, const Color& color) {
  const glm::mat4& v = view.view;
  // The rows of the view matrix's rotation are the camera's axes in world space; glm indexes by
  // column first, hence v[0][0], v[1][0], v[2][0] for right.
  const Vec3 right(v[0][0], v[1][0], v[2][0]), up(v[0][1], v[1][1], v[2][1]);
  dots_.clear();
  for (std::size_t i = from; i < to; ++i) {
    const Vec3 r = right * particles[i].radius, u = up * particles[i].radius;
    const Vec3 p = particles[i].position;
    const PatchVertex a{p - r - u, {-1, -1}}, b{p + r - u, {1, -1}}, c{p + r + u, {1, 1}},
        d{p - r + u, {-1, 1}};
    // Two triangles sharing the diagonal from a to c, so ten particles make 60 vertices.
    dots_.insert(dots_.end(), {a, b, c, a, c, d});
  }
  // Also guards particles[from] below, which does not exist for an empty burst.
  if (dots_.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dots_.size() * sizeof(PatchVertex)),
               dots_.data(), GL_STREAM_DRAW);
  glUniform4f(patch_.tint, color.r, color.g, color.b, color.a * particles[from].opacity);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(dots_.size()));
}

}  // namespace app::render
