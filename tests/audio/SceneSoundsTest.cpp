// What a scene sounds like: its audio sources by distance from the camera (the UI's at
// their own volume), a car's screech when it slides; and a real car driven faster makes
// its engine sound higher through the mixer.
#include "app/audio/SceneSounds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/audio/Mixer.h"
#include "audio/Signal.h"
#include "content/cars/CarTemplate.h"
#include "engine/Preferences.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"

namespace test {
namespace {

using app::audio::Sound;
using engine::Vec3;

// Preferences outlive a single scene, so both ends of a test reset them: what one test saves
// cannot change the sounds of the next.
class SceneSoundsTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::Preferences::ResetForTests();
  }
  void TearDown() override {
    // The mirror of SetUp: this class undoes its own part before the base fixture takes down the
    // scene.
    engine::Preferences::ResetForTests();
    SceneFixture::TearDown();
  }
  // The camera is created before `extra` runs and keeps its default place, from which the tests
  // below measure their distances. A test that wants it elsewhere has to move it after this
  // returns.
  engine::Scene& Build(const std::function<void(engine::Scene&)>& extra) {
    return Load("Sounds", [&](engine::Scene& scene) {
      scene.CreateRoot("Camera").AddComponent<engine::Camera>();
      extra(scene);
    });
  }
  // The source loops at half volume and is not started here, so a test can look at it before and
  // after its own Play(). The 0.5 is the base of the volumes expected below.
  static engine::AudioSource& AddSource(engine::Scene& scene, const std::string& name, Vec3 at) {
    engine::SceneObject& object = scene.CreateRoot(name);
    object.GetTransform().SetPosition(at);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = {"EngineLoop", 2};
    source.loop = true;
    source.volume = 0.5f;
    return source;
  }
  static std::vector<Sound> Named(const std::vector<Sound>& sounds, const std::string& clip) {
    std::vector<Sound> found;
    std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(found),
                 [&](const Sound& sound) { return sound.clip == clip; });
    return found;
  }
  // The reference points into `sounds`, so it must not outlive that list; a result of Collect
  // passed in directly is good until the end of the statement. A missing key throws instead of
  // reading past the end, so finding a sound that is not playing also proves that it was listed.
  static const Sound& Of(const std::vector<Sound>& sounds, const void* key) {
    const auto found = std::find_if(sounds.begin(), sounds.end(),
                                    [&](const Sound& sound) { return sound.key == key; });
    if (found == sounds.end()) throw std::runtime_error("no sound of that key");
    return *found;
  }
};

TEST_F(SceneSoundsTest, SourcesAreHeardQuieterFartherFromTheCameraAndEndWhenStoppedOrSwitchedOff) {
  engine::AudioSource *near = nullptr, *far = nullptr;
  engine::Scene& scene = Build([&](engine::Scene& built) {
    near = &AddSource(built, "Near", {0, 0, 4});
    far = &AddSource(built, "Far", {0, 0, 32});
  });
  app::audio::SceneSounds sounds;
  // A source that was never started is still collected, marked as not playing.
  EXPECT_FALSE(Of(sounds.Collect(&scene), near).playing);

  near->pitch = 1.5f;
  near->Play();
  far->Play();
  std::vector<Sound> heard = sounds.Collect(&scene);
  EXPECT_TRUE(Of(heard, near).playing);
  EXPECT_EQ(Of(heard, near).clip, "EngineLoop");
  EXPECT_EQ(Of(heard, near).pitch, 1.5f);
  EXPECT_TRUE(Of(heard, near).loop);
  EXPECT_FLOAT_EQ(Of(heard, near).volume, 0.5f);   // within full-volume distance
  // Distance 32 leaves a quarter of the source's volume: 0.5 / 4 = 0.125. The near source, at
  // distance 4, keeps its 0.5.
  EXPECT_FLOAT_EQ(Of(heard, far).volume, 0.125f);  // four times that distance
  EXPECT_EQ(Of(heard, near).plays, 1);

  // Two ways to fall silent: one source is stopped, the other keeps its Play() but loses its
  // active object. Both must stay in the list with `playing` false.
  near->Stop();
  far->Object().SetActive(false);
  heard = sounds.Collect(&scene);
  EXPECT_FALSE(Of(heard, near).playing);
  EXPECT_FALSE(Of(heard, far).playing);
}

TEST_F(SceneSoundsTest, AUiSourceIsHeardAtItsOwnVolumeHoweverFarItIs) {
  engine::AudioSource* click = nullptr;
  engine::Scene& scene = Build([&](engine::Scene& built) {
    // Far beyond the 32 at which the spatial source above fell to a quarter, so an unchanged 0.5
    // shows that distance was left out.
    click = &AddSource(built, "Click", {0, 0, 80});
    click->spatial = false;
  });
  click->Play();
  EXPECT_FLOAT_EQ(Of(app::audio::SceneSounds().Collect(&scene), click).volume, 0.5f);
}

// A drivable car on flat ground. The pointers lead into the scene loaded by SetUp and hold only
// while it stays loaded.
class CarSoundsTest : public SceneSoundsTest {
 protected:
  void SetUp() override {
    SceneSoundsTest::SetUp();
    scene = &Build([&](engine::Scene& built) {
      auto& ground = built.CreateRoot("Ground");
      // The box is 1 thick, so a centre at -0.5 puts its top at y = 0, where the wheels stand.
      ground.GetTransform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<engine::BoxCollider>(Vec3{400, 1, 400});
      car = &built.CreateRoot("PlayerCar");
      content::BuildCar(*car, content::kCarSpecs[0], 0);
    });
    controller = car->GetComponent<vehicle::CarController>();
    body = car->GetComponent<engine::Rigidbody>();
    Frames(60);  // settles on its springs
  }
  engine::Scene* scene = nullptr;
  engine::SceneObject* car = nullptr;
  vehicle::CarController* controller = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(CarSoundsTest, TheTyresScreechWhenTheCarSlidesSidewaysNotWhenItDrivesAhead) {
  app::audio::SceneSounds sounds;
  // Each call collects afresh and returns a copy, so a velocity set just before is heard without
  // stepping a frame in which grip or springs could change it.
  const auto screech = [&] { return Of(sounds.Collect(scene), controller); };
  EXPECT_FALSE(screech().playing);
  body->SetVelocity(car->GetTransform().Forward() * 20.0f);
  EXPECT_FALSE(screech().playing);
  // Sideways speed alone makes the sound: 20 ahead was silent, 4.5 to the side is not. The later
  // -9 goes the other way and must be louder, so the amount counts and not the sign.
  body->SetVelocity(car->GetTransform().Right() * 4.5f);
  EXPECT_TRUE(screech().playing);
  EXPECT_EQ(screech().clip, "TyreScreech");
  EXPECT_TRUE(screech().loop);
  const float some = screech().volume;
  body->SetVelocity(car->GetTransform().Right() * -9.0f);
  EXPECT_GT(screech().volume, some);
  // In the air the tyres hold nothing.
  body->PlaceAtRest({0, 3, 0}, engine::Quat(1, 0, 0, 0));
  // Two frames let the wheels notice that the ground is gone, too few for the car to drop back
  // onto it.
  Frames(2);
  body->SetVelocity(car->GetTransform().Right() * 9.0f);
  EXPECT_FALSE(screech().playing);
}

TEST_F(CarSoundsTest, TheEngineSoundsHigherAsTheCarGathersSpeed) {
  constexpr int kRate = 44100;
  app::audio::Mixer mixer(kRate);
  app::audio::SceneSounds sounds;
  // From behind the car, as the chase camera hears it.
  const auto listen = [&] {
    // The camera keeps the same offset from the car in both measurements, so a change in volume
    // comes from the engine and not from distance.
    scene->Find("Camera")->GetTransform().SetPosition(car->GetTransform().Position() +
                                                      Vec3{0, 2, -5});
    mixer.Update(sounds.Collect(scene));
    std::vector<float> samples(kRate / 2);
    mixer.Mix(samples);
    // The pair holds its own copy of the voices, so the idle ones can still be compared after the
    // second call has updated the mixer.
    return std::pair{mixer.Voices(), RisingCrossings(samples)};
  };
  const auto [idle, idleCrossings] = listen();
  // One voice means the engine alone: a screech would add a second and spoil the count of
  // crossings.
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].clip, "EngineLoop");

  controller->scriptedInput = vehicle::DriveInput{1, 0, 0, false};
  Frames(4 * 60);
  // Without real speed the comparisons below would say nothing about driving, so the test ends
  // here if the car did not get going.
  ASSERT_GT(controller->Speed(), 10);
  const auto [fast, fastCrossings] = listen();
  ASSERT_EQ(fast.size(), 1u);
  EXPECT_GT(fast[0].pitch, idle[0].pitch * 1.1f);
  EXPECT_GT(fast[0].volume, idle[0].volume);
  EXPECT_GT(fastCrossings, idleCrossings * 1.1);
}

}  // namespace
}  // namespace test
