#pragma once
// The city's small things, shared by the career levels and the free drive: solid scenery,
// obstacles the level manager counts, props that react when hit, and decoration.
#include <string>

#include "content/city/LevelData.h"
#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace content {

namespace city_colors {
inline constexpr engine::Color kAsphalt{0.22f, 0.23f, 0.25f, 1};
inline constexpr engine::Color kLine{0.95f, 0.95f, 0.92f, 1};
inline constexpr engine::Color kBay{0.95f, 0.75f, 0.10f, 0.55f};
inline constexpr engine::Color kMarker{1.0f, 0.80f, 0.10f, 1};
inline constexpr engine::Color kCone{1.0f, 0.45f, 0.05f, 1};
inline constexpr engine::Color kBarrier{0.90f, 0.15f, 0.12f, 1};
inline constexpr engine::Color kWall{0.62f, 0.60f, 0.56f, 1};
inline constexpr engine::Color kKerb{0.70f, 0.70f, 0.68f, 1};
inline constexpr engine::Color kRamp{0.35f, 0.45f, 0.60f, 1};
inline constexpr engine::Color kGrass{0.30f, 0.52f, 0.25f, 1};
}  // namespace city_colors

// An object standing on the ground at the pose, its box of `size` resting on y = 0.
engine::SceneObject& AddStanding(engine::SceneObject& parent, const std::string& name,
                                 const GroundPose& pose, engine::Vec3 size);

engine::SceneObject& AddObstacle(engine::SceneObject& parent, const std::string& name,
                                 const ObstacleData& obstacle);
engine::SceneObject& AddProp(engine::SceneObject& parent, const std::string& name,
                             const PropData& prop);
// The pool of particle bursts the props take from when hit, as a scene root; build it
// once per scene that has props.
engine::SceneObject& AddPropBurstPool(engine::Scene& scene);
engine::SceneObject& AddDecoration(engine::SceneObject& parent, const std::string& name,
                                   const DecorationData& decoration);

// A flat, colourless-to-physics rectangle on the ground (roads, lines, bays); `lift`
// keeps stacked paint apart.
engine::SceneObject& AddGroundPaint(engine::SceneObject& parent, const std::string& name,
                                    const GroundPose& pose, engine::Vec2 size, engine::Color color,
                                    float lift = 0.01f);

const char* NameOf(ObstacleKind kind);
const char* NameOf(PropKind kind);
const char* NameOf(DecorationKind kind);

}  // namespace content
