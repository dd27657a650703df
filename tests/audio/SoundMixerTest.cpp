/*
 * Checks the samples that the mixer produces from a scene, and the synthesized clips on their own.
 * A test changes a source or a saved balance, calls Listen so that the mixer takes in the new
 * state, then has Fill write a block and measures its loudness or its zero crossings. Changes in
 * the scene therefore need a Listen before the next block, while muting acts on the mixer
 * directly. One mixer serves a whole test, so what it remembers between calls, such as a clip
 * already played or the last balance, is tested too.
 */
#include "app/audio/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/audio/Synth.h"
#include "engine/Preferences.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/AudioSource.h"
#include "src/menu/Currency.h"

namespace test {
namespace {

using app::audio::SoundMixer;

constexpr int kBlock = 4410;  // a tenth of a second

class SoundMixerTest : public SceneFixture {
 protected:
  // A scene with one looping engine source at the origin, playing at `pitch`.
  engine::AudioSource& EngineScene(float pitch, float volume = 1) {
    engine::Scene& scene = Load("Sound", [](engine::Scene& built) {
      auto& car = built.CreateRoot("Car");
      auto& source = car.AddComponent<engine::AudioSource>();
      source.clip = {"EngineLoop", 2.0f};
      source.loop = true;
    });
    // Load has replaced the scene, so the source is looked up in the new one; a reference from an
    // earlier call must not be used after this.
    auto& source = *scene.Find("Car")->GetComponent<engine::AudioSource>();
    source.pitch = pitch;
    source.volume = volume;
    source.Play();
    return source;
  }
  std::vector<float> Mix(SoundMixer& mixer) {
    // The 99 marks samples that Fill did not write: a block left untouched would measure as very
    // loud instead of passing for silence.
    std::vector<float> out(kBlock, 99.0f);
    mixer.Fill(out.data(), kBlock);
    return out;
  }
  // Root mean square of the block: 0 only when no sample differs from zero.
  static float Loudness(const std::vector<float>& samples) {
    double sum = 0;
    for (const float s : samples) sum += s * s;
    return static_cast<float>(std::sqrt(sum / samples.size()));
  }
  static int UpwardCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    return crossings;
  }
};

TEST_F(SoundMixerTest, TheEngineHumRisesInPitchAndVolumeWithTheSource) {
  SoundMixer mixer;
  EngineScene(1.0f, 0.45f);
  mixer.Listen(engine::SceneManager::Active());
  const std::vector<float> idle = Mix(mixer);
  EngineScene(2.0f, 1.0f);
  mixer.Listen(engine::SceneManager::Active());
  const std::vector<float> fast = Mix(mixer);
  EXPECT_GT(Loudness(idle), 0.01f);
  EXPECT_GT(Loudness(fast), Loudness(idle) * 1.3f);
  // Double the pitch should give double the crossings. A tenth of a second holds few of them,
  // hence the wide margin: 20 at idle would allow 35 to 45.
  EXPECT_NEAR(UpwardCrossings(fast), 2 * UpwardCrossings(idle), UpwardCrossings(idle) * 0.25);
}

TEST_F(SoundMixerTest, SilenceWithoutSoundsWhenStoppedAndWhileMuted) {
  SoundMixer mixer;
  mixer.Listen(nullptr);
  EXPECT_EQ(Loudness(Mix(mixer)), 0) << "no scene";

  engine::AudioSource& source = EngineScene(1.0f);
  mixer.SetMuted(true);
  mixer.Listen(engine::SceneManager::Active());
  EXPECT_EQ(Loudness(Mix(mixer)), 0) << "muted";
  mixer.SetMuted(false);
  // No Listen in between: the mixer kept the sound while muted and brings it back by itself.
  EXPECT_GT(Loudness(Mix(mixer)), 0.01f) << "heard again";

  source.Stop();
  mixer.Listen(engine::SceneManager::Active());
  EXPECT_EQ(Loudness(Mix(mixer)), 0) << "stopped";
}

TEST_F(SoundMixerTest, AOneShotClipPlaysOnceAndAReplayStartsItAgain) {
  SoundMixer mixer;
  engine::Scene& scene = Load("Knock", [](engine::Scene& built) {
    built.CreateRoot("Cone").AddComponent<engine::AudioSource>().clip = {"ConeHit1", 0.4f};
  });
  auto& source = *scene.Find("Cone")->GetComponent<engine::AudioSource>();
  source.Play();
  mixer.Listen(&scene);
  EXPECT_GT(Loudness(Mix(mixer)), 0.01f);
  // With the block already mixed this makes five tenths of a second, past the clip's 0.4. The
  // Listen that follows sees no new Play() and must not start the clip again.
  for (int i = 0; i < 4; ++i) Mix(mixer);  // past the clip's 0.4 seconds
  mixer.Listen(&scene);
  EXPECT_LT(Loudness(Mix(mixer)), 1e-4f) << "the clip has ended";
  source.Play();
  mixer.Listen(&scene);
  EXPECT_GT(Loudness(Mix(mixer)), 0.01f) << "played again";
}

TEST_F(SoundMixerTest, AGrowingBalanceChimesAndASpendingDoesNot) {
  SoundMixer mixer;
  engine::Scene& scene = Load("Shop", [](engine::Scene&) {});
  const char* dollars = Korvane::Menu::Currency::DollarsPref;
  // Set before the first Listen, which takes 100 as its starting point. Each later balance is
  // compared with the one heard last, so 40 to 140 is a gain although 100 to 40 was not.
  engine::Preferences::SetInt(dollars, 100);
  mixer.Listen(&scene);
  EXPECT_EQ(Loudness(Mix(mixer)), 0) << "the balance as first seen is no payout";
  engine::Preferences::SetInt(dollars, 40);
  mixer.Listen(&scene);
  EXPECT_EQ(Loudness(Mix(mixer)), 0) << "spent";
  engine::Preferences::SetInt(dollars, 140);
  mixer.Listen(&scene);
  EXPECT_GT(Loudness(Mix(mixer)), 0.01f) << "paid";
}

TEST(SynthTest, ClipsLastTheirLengthStayInRangeAndTheEngineLoopsWithoutAJump) {
  for (const char* name : {"EngineLoop", "Coin", "BoxHit2"}) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = app::audio::Synthesize(name, 0.6f);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.6f * app::audio::kSampleRate));
    // ASSERT ends the test at the first sample out of range, where EXPECT could report thousands.
    for (const float s : samples) ASSERT_LE(std::abs(s), 1.0f);
  }
  const std::vector<float> loop = app::audio::Synthesize("EngineLoop", 2.0f);
  // The last sample leads into the first as any two neighbours do.
  float largestStep = 0;
  for (std::size_t i = 1; i < loop.size(); ++i)
    largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
  // The loop's seam is held to the clip's own largest step between neighbours, with one percent of
  // slack; a bigger jump would be heard as a click at each repeat.
  EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep * 1.01f);
  EXPECT_NE(app::audio::Synthesize("ConeHit1", 0.4f), app::audio::Synthesize("BoxHit1", 0.4f));
}

}  // namespace
}  // namespace test
