#pragma once
// The per-frame work of the engine's subsystems, called by the frame loop in Engine.cpp
// in the order written down in LIFECYCLE.md. Each is implemented beside its subsystem.
namespace engine {

class Scene;

void ProcessPointerInput(Scene& scene);             // ui/: pointer cast, clicks, drags, sliders
void StepPhysics(Scene& scene, float delta);        // physics/: bodies, contacts, triggers
void AdvanceTweens(Scene& scene);                   // tween/: moving and turning objects
void AdvanceAnimations(Scene& scene, float delta);  // graphics/: clips and their end events
void UpdateLayout(Scene& scene);                    // ui/: layout groups

}  // namespace engine
