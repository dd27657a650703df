// The parking sensors' sound: a car held still with reverse asked for, a wall behind it.
#include "app/audio/SensorBeeps.h"

#include <gtest/gtest.h>

#include "app/audio/ClipSynth.h"
#include "content/cars/CarTemplate.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/ParkingSensors.h"

namespace test {
namespace {

using app::audio::Sound;

// The second argument is the sensor's range. At the range itself and beyond it (9 against 2.5) the
// interval stays at the slowest, and at 0.3 it has reached the fastest.
TEST(BeepIntervalTest, ShortensAsTheGapCloses) {
  EXPECT_FLOAT_EQ(app::audio::BeepInterval(2.5f, 2.5f), app::audio::kSlowestBeep);
  EXPECT_FLOAT_EQ(app::audio::BeepInterval(0.3f, 2.5f), app::audio::kFastestBeep);
  EXPECT_LT(app::audio::BeepInterval(0.8f, 2.5f), app::audio::BeepInterval(1.6f, 2.5f));
  EXPECT_FLOAT_EQ(app::audio::BeepInterval(9, 2.5f), app::audio::kSlowestBeep);
}

class SensorBeepsTest : public SceneFixture {
 protected:
  // The car's rear bumper `gap` metres from a wall behind it.
  void Build(float gap) {
    Load("Beeps", [&](engine::Scene& scene) {
      engine::SceneObject& root = scene.CreateRoot("PlayerCar");
      content::BuildCar(root, content::kCarSpecs[0], 0);
      car = root.GetComponent<vehicle::CarController>();
      // A kinematic body is not pushed by forces, so the car can be asked to reverse while the gap
      // stays as built.
      root.GetComponent<engine::Rigidbody>()->isKinematic = true;
      const auto* shell = root.GetComponent<engine::BoxCollider>();
      // The car faces +z, so its rear is the low z side of the shell box.
      const float rear = shell->center.z - shell->size.z / 2;
      auto& wall = scene.CreateRoot("Wall");
      // The wall is 0.5 deep, so its centre lies 0.25 behind its near face. For a gap of 1 the
      // centre is at rear - 1.25 and the face at rear - 1.
      wall.GetTransform().SetPosition({0, 1, rear - gap - 0.25f});
      wall.AddComponent<engine::BoxCollider>(engine::Vec3{6, 2, 0.5f});
      sensors = &scene.CreateRoot("Sensors").AddComponent<vehicle::ParkingSensors>();
      scene_ = &scene;
    });
    Frames(1);
  }
  // Sounds over `seconds` of 1/60 s frames: how many pips started, whether the tone held.
  struct Heard {
    int pips = 0;
    bool tone = false;
  };
  // Time advances only as the argument `t`; no frame of the scene runs, so the gap and the input
  // stay fixed. `t` starts at 0 on each call, whatever time `beeps` saw last.
  Heard Listen(double seconds) {
    Heard heard;
    int lastPlays = 0;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      std::vector<Sound> sounds;
      beeps.Collect(*scene_, t, sounds);
      for (const Sound& sound : sounds) {
        // A pip lasts several frames, so it is counted when `plays` changes and not once for each
        // frame in which it sounds.
        if (sound.clip == app::audio::kSensorBeepClip && sound.playing &&
            sound.plays != lastPlays) {
          ++heard.pips;
          lastPlays = sound.plays;
        }
        if (sound.clip == app::audio::kSensorToneClip) heard.tone = heard.tone || sound.playing;
      }
    }
    return heard;
  }

  vehicle::CarController* car = nullptr;
  vehicle::ParkingSensors* sensors = nullptr;
  engine::Scene* scene_ = nullptr;
  app::audio::SensorBeeps beeps;
};

TEST_F(SensorBeepsTest, ReversingTowardsAWallPipsFasterTheCloserItIs) {
  struct Case {
    float gap;
    int fewest, most;  // pips in two seconds
    bool tone;
  };
  // From far to near the pips quicken: 5 to 7 in two seconds at 1.0 is one about every 0.3 to 0.4
  // s. At 0.2 a held tone replaces them, and at 3.0 the wall is out of range.
  for (const Case c : {Case{2.2f, 2, 3, false}, Case{1.0f, 5, 7, false}, Case{0.4f, 13, 17, false},
                       Case{0.2f, 0, 0, true}, Case{3.0f, 0, 0, false}}) {
    SCOPED_TRACE(c.gap);
    Build(c.gap);
    car->scriptedInput = vehicle::DriveInput{.throttle = -1};
    // The input needs a frame to reach the controller and the sensors before anything is
    // collected.
    Frames(1);
    // Fresh state for each case, since the clock of Listen goes back to 0 and earlier pips must
    // not carry over.
    beeps = {};
    const Heard heard = Listen(2);
    EXPECT_GE(heard.pips, c.fewest);
    EXPECT_LE(heard.pips, c.most);
    EXPECT_EQ(heard.tone, c.tone);
  }
}

TEST_F(SensorBeepsTest, TheRearSensorIsSilentUnlessTheCarReverses) {
  Build(0.4f);
  // The wall has to be sensed first, or the silence below would prove nothing.
  ASSERT_TRUE(sensors->RearGap());
  car->scriptedInput = vehicle::DriveInput{.throttle = 1};
  Frames(1);
  EXPECT_FALSE(sensors->SoundingGap()) << "driving forward, only the front sensor sounds";
  EXPECT_EQ(Listen(1).pips, 0);
  car->scriptedInput = vehicle::DriveInput{};
  Frames(1);
  EXPECT_EQ(Listen(1).pips, 0) << "standing still";
}

}  // namespace
}  // namespace test
