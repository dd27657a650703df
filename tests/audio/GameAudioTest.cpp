// The game's sound on a platform's output: the scene's sounds reach the mixer only while
// the output plays (a page's audio waits for the player's first touch), the output is
// topped up after every frame, and the M key, as the engine reads it, mutes and unmutes.
#include "app/audio/GameAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Input.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/Camera.h"

namespace test {
namespace {

using app::audio::GameAudio;
using app::audio::Mixer;

// An output the test switches on, as a page's first gesture does.
struct TestOutput final : app::audio::AudioOutput {
  bool playing = false;
  int frames = 0;
  bool Playing() const override { return playing; }
  void Frame() override { ++frames; }
};

class GameAudioTest : public SceneFixture {
 protected:
  GameAudio Open(bool muted) {
    return GameAudio(muted, [this](Mixer& mixer) {
      mixer_ = &mixer;
      auto output = std::make_unique<TestOutput>();
      output_ = output.get();
      return output;
    });
  }
  // One frame of the window: the input, the mute key, the step, the sound.
  void Frame(GameAudio& audio) {
    audio.ReadKeys();
    Frames(1);
    audio.Frame();
  }

  Mixer* mixer_ = nullptr;
  TestOutput* output_ = nullptr;
};

TEST_F(GameAudioTest, TheScenesSoundsStartOnlyOnceTheOutputPlays) {
  engine::AudioSource* hum = nullptr;
  Load("Sounds", [&](engine::Scene& scene) {
    scene.CreateRoot("Camera").AddComponent<engine::Camera>();
    hum = &scene.CreateRoot("Hum").AddComponent<engine::AudioSource>();
    hum->clip = {"EngineLoop", 2};
    hum->loop = true;
  });
  GameAudio audio = Open(false);
  hum->Play();
  Frame(audio);
  EXPECT_TRUE(mixer_->Voices().empty()) << "a voice started with nothing to hear it";
  EXPECT_EQ(output_->frames, 1);

  output_->playing = true;
  Frame(audio);
  ASSERT_EQ(mixer_->Voices().size(), 1u);
  EXPECT_EQ(mixer_->Voices()[0].clip, "EngineLoop");
  EXPECT_EQ(output_->frames, 2);
}

TEST_F(GameAudioTest, TheMKeyTogglesMuteOncePerPressAndOtherKeysDoNot) {
  Load("Quiet", [](engine::Scene&) {});
  GameAudio audio = Open(true);
  EXPECT_TRUE(audio.Muted());
  struct Step {
    const char* what;
    void (*input)();
    bool muted;
  };
  const Step steps[] = {
      {"N pressed", [] { engine::Input::PressKey("n"); }, true},
      {"M pressed", [] { engine::Input::PressKey("m"); }, false},
      {"M held", [] {}, false},
      {"M let go", [] { engine::Input::ReleaseKey("m"); }, false},
      {"M pressed again", [] { engine::Input::PressKey("m"); }, true},
  };
  for (const Step& step : steps) {
    step.input();
    Frame(audio);
    EXPECT_EQ(audio.Muted(), step.muted) << step.what;
  }
}

}  // namespace
}  // namespace test
