/*
 * Turns the level's obstacle, prop and decoration records into scene objects under a parent the
 * caller gives. A switch on the record's kind picks the shape, colour and material, and the pose
 * places the object on the ground. What sets the three groups apart is the components added
 * afterwards: obstacles get the marker component, props get a body, sound and a burst, and
 * decoration is solid for some kinds and just drawn for others. Props draw their bursts from a
 * pool that is built separately for the scene.
 */
#include "content/city/Props.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content/cars/CarModel.h"
#include "engine/Assets.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShadowCaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/level/Obstacle.h"
#include "src/game/CollidableObject.h"
#include "src/game/PropBurst.h"
#include "src/ui/ObjectPool.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vec3;

// Adds a renderer and nothing else, so whatever is drawn this way has no physics until its caller
// adds a collider.
void Draw(engine::SceneObject& object, MeshShape shape, Vec3 size, const std::string& material,
          Color color) {
  object.AddComponent<MeshRenderer>(shape, size, engine::Material{material, color});
}

// Mesh and collider share one size and one centre, so what is seen is what is hit. There is no
// Rigidbody, unlike on props.
engine::SceneObject& AddSolid(engine::SceneObject& parent, const std::string& name,
                              const GroundPose& pose, Vec3 size, MeshShape shape,
                              const std::string& material, Color color) {
  engine::SceneObject& object = AddStanding(parent, name, pose, size);
  Draw(object, shape, size, material, color);
  object.AddComponent<engine::BoxCollider>(size);
  return object;
}

// A parked car: one of the body styles in one of several colours, both picked from where
// it stands so a row of them varies. It is as large as its style, but never beyond the
// level's footprint `size`, and its shell follows its body.
engine::SceneObject& AddParkedCar(engine::SceneObject& parent, const std::string& name,
                                  const ObstacleData& obstacle) {
  static constexpr Color palette[] = {{0.85f, 0.85f, 0.88f, 1}, {0.15f, 0.25f, 0.55f, 1},
                                      {0.55f, 0.10f, 0.12f, 1}, {0.20f, 0.20f, 0.22f, 1},
                                      {0.30f, 0.50f, 0.35f, 1}, {0.95f, 0.95f, 0.93f, 1},
                                      {0.85f, 0.55f, 0.12f, 1}};
  // The absolute value keeps both indices below from going negative on the far side of the origin.
  // At x = 3, y = 1 the slot is 24, and the paint is 24 / 2 = 12, 12 % 7 = 5, the sixth colour.
  // The same position gives the same car on each load.
  const int slot =
      static_cast<int>(std::abs(obstacle.pose.position.x * 7 + obstacle.pose.position.y * 3));
  const auto style = static_cast<BodyStyle>(slot % static_cast<int>(kBodyShapes.size()));
  // Halving the slot makes paint change at half the pace of style, so the two don't step together.
  const Color paint = palette[(slot / 2) % std::size(palette)];
  const BodyShape& shape = ShapeOf(style);
  const Vec3 size = obstacle.size;
  // One factor for the whole car keeps its proportions; the tighter of width and length decides,
  // and 1 stops a small style from being stretched. Height is not fitted: size.y merely sets where
  // the root sits.
  const float scale = std::min({1.0f, size.x / shape.width, size.z / shape.length});

  engine::SceneObject& car = AddStanding(parent, name, obstacle.pose, size);
  // AddStanding puts the root half of size.y above the ground, so shell and model move down by the
  // same amount to bring the wheels back to y = 0.
  const Vec3 ground{0, -size.y / 2, 0};
  AddShell(car, style, scale, ground);
  engine::SceneObject& model = car.AddChild(name + "Model");
  model.GetTransform().SetLocalPosition(ground);
  model.GetTransform().SetLocalScale(Vec3{scale});
  AddBodyParts(model.AddChild(name + "Body"), style, paint, /*neon=*/false, name);
  AddWheels(model.AddChild(name + "Wheels"), style, /*rims=*/1, name);
  // The shadow hangs on the unscaled root, not on the model, so the factor has to be applied to
  // its measures here.
  auto& shadow = car.AddComponent<engine::ShadowCaster>();
  shadow.size = engine::Vec2{shape.width + 0.4f, shape.length + 0.4f} * scale;
  shadow.belowWheels = shape.wheelRadius * scale;
  return car;
}

// `sound` is a prefix: AddProp appends 1, 2 and 3 to it to name the clips.
struct PropLook {
  MeshShape shape;
  Vec3 size;  // local units; the prop's scale makes them metres
  Color color;
  float mass;
  const char* sound;
};

// A bin of 45 x 85 x 45 units becomes 0.54 m wide and 1.02 m high at kPropScale.
PropLook LookOf(PropKind kind) {
  switch (kind) {
    case PropKind::Bin:
      return {MeshShape::Cylinder, {45, 85, 45}, {0.20f, 0.45f, 0.25f, 1}, 12, "BinHit"};
    case PropKind::Hydrant:
      return {MeshShape::Cylinder, {28, 70, 28}, {0.85f, 0.12f, 0.10f, 1}, 35, "HydrantHit"};
    case PropKind::Crate:
      return {MeshShape::Box, {60, 60, 60}, {0.60f, 0.42f, 0.22f, 1}, 20, "CrateHit"};
  }
  return {};
}

}  // namespace

// Props are authored small: at this scale the reacting sphere of radius 100 reaches
// 1.2 m from the prop's centre, a little beyond a car that touches it.
constexpr float kPropScale = 0.012f;

// The object's origin is its centre, so it is raised by half the height: a box 1.2 m high sits at
// y = 0.6. The pose's second coordinate becomes z.
engine::SceneObject& AddStanding(engine::SceneObject& parent, const std::string& name,
                                 const GroundPose& pose, Vec3 size) {
  engine::SceneObject& object = parent.AddChild(name);
  object.GetTransform().SetLocalPosition({pose.position.x, size.y / 2, pose.position.y});
  object.GetTransform().SetLocalEulerAngles({0, pose.yaw, 0});
  return object;
}

// Gets no collider, so cars drive over it unhindered. Overlapping paint at equal lift would lie in
// the same plane and flicker, so give the upper one a larger lift.
engine::SceneObject& AddGroundPaint(engine::SceneObject& parent, const std::string& name,
                                    const GroundPose& pose, engine::Vec2 size, Color color,
                                    float lift) {
  engine::SceneObject& object = parent.AddChild(name);
  object.GetTransform().SetLocalPosition({pose.position.x, lift, pose.position.y});
  object.GetTransform().SetLocalEulerAngles({0, pose.yaw, 0});
  Draw(object, MeshShape::Plane, {size.x, 0.01f, size.y}, "Paint", color);
  return object;
}

// The switch must set `object` for each kind, because it is dereferenced right after; a new kind
// needs its own case here.
engine::SceneObject& AddObstacle(engine::SceneObject& parent, const std::string& name,
                                 const ObstacleData& obstacle) {
  const Vec3 size = obstacle.size;
  engine::SceneObject* object = nullptr;
  switch (obstacle.kind) {
    case ObstacleKind::Cone:
      object =
          &AddSolid(parent, name, obstacle.pose, size, MeshShape::Cone, "Cone", city_colors::kCone);
      break;
    case ObstacleKind::Barrier:
      // The band is 2 cm larger than the barrier in width and depth, so it stands out 1 cm on each
      // side and doesn't fight with the barrier's faces. It is drawn without a collider, which
      // leaves the barrier's solid size unchanged.
      object = &AddSolid(parent, name, obstacle.pose, size, MeshShape::Box, "Barrier",
                         city_colors::kBarrier);
      // A white band makes a barrier read as a barrier from far away.
      Draw(object->AddChild(name + "Band"), MeshShape::Box,
           {size.x + 0.02f, size.y * 0.3f, size.z + 0.02f}, "Band", city_colors::kLine);
      break;
    case ObstacleKind::ParkedCar:
      object = &AddParkedCar(parent, name, obstacle);
      break;
    case ObstacleKind::Wall:
      object =
          &AddSolid(parent, name, obstacle.pose, size, MeshShape::Box, "Wall", city_colors::kWall);
      break;
  }
  // Added here for the four kinds alike, including the parked car, which does not pass through
  // AddSolid.
  object->AddComponent<vehicle::Obstacle>();
  return *object;
}

engine::SceneObject& AddProp(engine::SceneObject& parent, const std::string& name,
                             const PropData& prop) {
  const PropLook look = LookOf(prop.kind);
  // Two units are in play: AddStanding needs metres to find the resting height, while mesh and
  // collider take local units that the transform scales down. Passing metres to those would shrink
  // the prop twice.
  const Vec3 metres = look.size * kPropScale;
  engine::SceneObject& object = AddStanding(parent, name, prop.pose, metres);
  object.GetTransform().SetLocalScale(Vec3{kPropScale});
  Draw(object, look.shape, look.size, NameOf(prop.kind), look.color);
  object.AddComponent<engine::BoxCollider>(look.size);
  object.AddComponent<engine::Rigidbody>().mass = look.mass;
  object.AddComponent<engine::AudioSource>();
  // Its burst comes from the scene's pool, so it plays on after the prop has vanished.
  object.AddComponent<Korvane::Game::BurstOnHit>(look.color, 15 * kPropScale);
  const std::string sound = look.sound;
  object.AddComponent<Korvane::Game::CollidableObject>(std::vector<engine::AudioClip>{
      {sound + "1", 0.4f}, {sound + "2", 0.5f}, {sound + "3", 0.6f}});
  return object;
}

engine::SceneObject& AddPropBurstPool(engine::Scene& scene) {
  // Static, because the pool keeps a pointer to the template and uses it after this function has
  // returned.
  static const engine::Template burst("PropBurst", [](engine::SceneObject& root) {
    root.AddComponent<engine::ParticleSystem>().duration = 0.6f;
    root.AddComponent<Korvane::Game::PooledBurst>();
  });
  // The root takes its name from BurstOnHit's own constant, so the two can't drift apart.
  engine::SceneObject& holder = scene.CreateRoot(Korvane::Game::BurstOnHit::PoolName);
  auto& pool = holder.AddComponent<Korvane::Game::ObjectPool>();
  pool.ObjectToPool = &burst;
  pool.AmountToPool = 8;  // more props than this are seldom hit within one burst's 0.6 s
  return holder;
}

// Ramps, kerbs and buildings get a box collider; trees, lamps and paint are drawn without one, so
// a car passes through them.
engine::SceneObject& AddDecoration(engine::SceneObject& parent, const std::string& name,
                                   const DecorationData& decoration) {
  const Vec3 size = decoration.size;
  switch (decoration.kind) {
    case DecorationKind::Ramp: {
      // A slab whose top rises from the ground at its back edge to its front edge.
      const float pitch = glm::radians(decoration.pitch);
      // Puts the top back edge at y = 0 by adding the rise of half the length and taking off half
      // the tilted thickness. A slab 4 m long and 0.2 m thick at 30 degrees is centred at 2 * 0.5
      // - 0.1 * 0.866 = 0.91 m, and its top front edge reaches 2 m. At pitch 0 the top is flush
      // with the ground.
      const float centreY = size.z / 2 * std::sin(pitch) - size.y / 2 * std::cos(pitch);
      engine::SceneObject& ramp = parent.AddChild(name);
      ramp.GetTransform().SetLocalPosition(
          {decoration.pose.position.x, centreY, decoration.pose.position.y});
      // Euler angles are in degrees; the radians above serve just the sine and cosine. The minus
      // sign lifts the front edge.
      ramp.GetTransform().SetLocalEulerAngles({-decoration.pitch, decoration.pose.yaw, 0});
      Draw(ramp, MeshShape::Box, size, "Ramp", city_colors::kRamp);
      ramp.AddComponent<engine::BoxCollider>(size);
      return ramp;
    }
    case DecorationKind::Kerb:
      return AddSolid(parent, name, decoration.pose, size, MeshShape::Box, "Kerb",
                      city_colors::kKerb);
    case DecorationKind::Building:
      // The sine moves red between 0.45 and 0.65 with x, so buildings along a street differ
      // slightly in tint.
      return AddSolid(parent, name, decoration.pose, size, MeshShape::Box, "Building",
                      {0.55f + 0.1f * std::sin(decoration.pose.position.x), 0.52f, 0.50f, 1});
    case DecorationKind::Tree: {
      // The parts add up to size.y: for a 5 m tree the trunk is 2.25 m, and the crown, 3 m high
      // and centred at 3.5 m, spans 2 m to 5 m. It overlaps the trunk by 0.25 m, so no gap shows.
      // Change these fractions together.
      const Vec3 trunk{size.x * 0.15f, size.y * 0.45f, size.z * 0.15f};
      engine::SceneObject& tree = AddStanding(parent, name, decoration.pose, trunk);
      Draw(tree, MeshShape::Cylinder, trunk, "Bark", {0.40f, 0.28f, 0.16f, 1});
      engine::SceneObject& crown = tree.AddChild(name + "Crown");
      crown.GetTransform().SetLocalPosition({0, trunk.y / 2 + size.y * 0.25f, 0});
      Draw(crown, MeshShape::Sphere, {size.x, size.y * 0.6f, size.z}, "Leaves",
           {0.20f, 0.45f, 0.18f, 1});
      return tree;
    }
    case DecorationKind::Lamp: {
      // Just the height comes from the level; the pole's thickness and the light's size are fixed.
      const Vec3 pole{0.15f, size.y, 0.15f};
      engine::SceneObject& lamp = AddStanding(parent, name, decoration.pose, pole);
      Draw(lamp, MeshShape::Cylinder, pole, "Pole", {0.25f, 0.25f, 0.28f, 1});
      engine::SceneObject& light = lamp.AddChild(name + "Light");
      light.GetTransform().SetLocalPosition({0, size.y / 2, 0});
      Draw(light, MeshShape::Sphere, {0.5f, 0.3f, 0.5f}, "Light", {1.0f, 0.95f, 0.70f, 1});
      return lamp;
    }
    case DecorationKind::Paint:
      // size.y is ignored, as paint is flat.
      return AddGroundPaint(parent, name, decoration.pose, {size.x, size.z}, city_colors::kLine);
  }
  // A kind without a case builds nothing, and the caller gets the parent back.
  return parent;
}

const char* NameOf(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::Cone:
      return "Cone";
    case ObstacleKind::Barrier:
      return "Barrier";
    case ObstacleKind::ParkedCar:
      return "ParkedCar";
    case ObstacleKind::Wall:
      return "Wall";
  }
  return "Obstacle";
}

// AddProp also uses these strings as material names, so changing one changes the prop's material
// too.
const char* NameOf(PropKind kind) {
  switch (kind) {
    case PropKind::Bin:
      return "Bin";
    case PropKind::Hydrant:
      return "Hydrant";
    case PropKind::Crate:
      return "Crate";
  }
  return "Prop";
}

const char* NameOf(DecorationKind kind) {
  switch (kind) {
    case DecorationKind::Ramp:
      return "Ramp";
    case DecorationKind::Kerb:
      return "Kerb";
    case DecorationKind::Tree:
      return "Tree";
    case DecorationKind::Lamp:
      return "Lamp";
    case DecorationKind::Building:
      return "Building";
    case DecorationKind::Paint:
      return "Paint";
  }
  return "Decoration";
}

}  // namespace content
