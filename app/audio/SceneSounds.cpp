/*
 * Builds the frame's list of sounds from the scene: its audio sources, a tyre screech worked out
 * from each car's motion, and whatever beeps_ adds. Nothing is played here. Each source or car
 * gives its own address as the key, by which the mixer recognises the same sound from frame to
 * frame, so the list has to be collected anew each frame.
 */
#include "app/audio/SceneSounds.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "app/audio/ClipSynth.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleWheels.h"
#include "kits/vehicle/CarController.h"

namespace app::audio {
namespace {

// How loud a sound at `where` is for a listener at `listener` (none: everything is near).
float DistanceVolume(const std::optional<engine::Vec3>& listener, engine::Vec3 where) {
  if (!listener) return 1;
  const float distance = glm::length(where - *listener);
  // Falls off with the inverse of distance and without a jump at the edge: at twice
  // kFullVolumeDistance the volume is one half.
  return distance <= kFullVolumeDistance ? 1 : kFullVolumeDistance / distance;
}

std::optional<engine::Vec3> Listener(engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return std::nullopt;
  return camera->Object().GetTransform().Position();
}

// One grounded wheel is enough; a car without the wheels component counts as off the ground.
bool OnTheGround(const engine::VehicleWheels* wheels) {
  return wheels && std::any_of(wheels->wheels.begin(), wheels->wheels.end(),
                               [](const engine::Wheel& wheel) { return wheel.grounded; });
}

}  // namespace

// Without a scene the list is empty, which makes the mixer fade its loops and let one-shots play
// out.
std::vector<Sound> SceneSounds::Collect(engine::Scene* scene) {
  std::vector<Sound> sounds;
  if (scene) {
    AddSources(*scene, sounds);
    AddScreeches(*scene, sounds);
    beeps_.Collect(*scene, engine::Time::Now(), sounds);
  }
  return sounds;
}

// Inactive sources are named too, as not playing, so switching an object off silences it.
void SceneSounds::AddSources(engine::Scene& scene, std::vector<Sound>& sounds) const {
  const std::optional<engine::Vec3> listener = Listener(scene);
  // The play count goes along so the mixer can tell a clip played again from one still playing.
  // Only spatial sources lose volume with distance.
  for (const engine::AudioSource* source : scene.FindComponents<engine::AudioSource>(true)) {
    const engine::Vec3 where = source->Object().GetTransform().Position();
    sounds.push_back({.key = source,
                      .clip = source->clip.name,
                      .length = source->clip.length,
                      .plays = source->PlayCount(),
                      .playing = source->IsActiveAndEnabled() && source->IsPlaying(),
                      .loop = source->loop,
                      .pitch = source->pitch,
                      .volume = source->spatial ? source->volume * DistanceVolume(listener, where)
                                                : source->volume});
  }
}

// The car's velocity across its heading, while a wheel touches the ground.
void SceneSounds::AddScreeches(engine::Scene& scene, std::vector<Sound>& sounds) const {
  const std::optional<engine::Vec3> listener = Listener(scene);
  for (const vehicle::CarController* car : scene.FindComponents<vehicle::CarController>()) {
    const auto* body = car->GetComponent<engine::Rigidbody>();
    // A car skipped here is not named at all; its screech still stops, because the mixer ends a
    // loop that nobody names.
    if (!car->IsActiveAndEnabled() || !body) continue;
    const engine::Transform& transform = car->Object().GetTransform();
    // Only the sideways part counts, to either side: 4 ahead and 3 to the right gives 3, and
    // driving straight gives 0.
    const float slide = std::abs(glm::dot(body->Velocity(), transform.Right()));
    // Runs from 0 at kScreechSlide to 1 at kLoudestSlide. Half-way between them the share is 0.5,
    // which gives pitch 1.0 and half the volume before distance.
    const float share =
        OnTheGround(car->GetComponent<engine::VehicleWheels>())
            ? std::clamp((slide - kScreechSlide) / (kLoudestSlide - kScreechSlide), 0.0f, 1.0f)
            : 0.0f;
    // Named even at share 0, as not playing, which fades the voice out. The play count stays 1, so
    // a slide that goes on keeps its voice and only changes pitch and volume; the next slide
    // starts a new one.
    sounds.push_back({.key = car,
                      .clip = kScreechClip,
                      .length = kScreechLength,
                      .plays = 1,
                      .playing = share > 0,
                      .loop = true,
                      .pitch = 0.9f + 0.2f * share,
                      .volume = share * DistanceVolume(listener, transform.Position())});
  }
}

}  // namespace app::audio
