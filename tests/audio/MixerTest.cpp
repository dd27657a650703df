// The mixer's voices follow the sounds of each frame: they start, restart, follow pitch
// and volume, stop, and play out when their object is gone; muting gives silence.
#include "app/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/Signal.h"

namespace test {
namespace {

using app::audio::Mixer;
using app::audio::Sound;

constexpr int kRate = 44100;

const int kEngine = 0, kProp = 0;  // their addresses are the sounds' keys

Sound EngineHum(float pitch = 1, float volume = 1) {
  return {.key = &kEngine,
          .clip = "EngineLoop",
          .length = 2,
          .plays = 1,
          .playing = true,
          .loop = true,
          .pitch = pitch,
          .volume = volume};
}

Sound Crash(int plays = 1, bool playing = true) {
  return {.key = &kProp,
          .clip = "CrateHit1",
          .length = 0.4f,
          .plays = plays,
          .playing = playing,
          .volume = 1};
}

class MixerTest : public ::testing::Test {
 protected:
  std::vector<float> Play(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    // In the sound card's portions, as SDL asks for them.
    for (std::size_t at = 0; at < samples.size(); at += 1024)
      mixer.Mix(
          std::span<float>(samples).subspan(at, std::min<std::size_t>(1024, samples.size() - at)));
    return samples;
  }
  std::vector<std::string> Clips() const {
    std::vector<std::string> clips;
    for (const auto& voice : mixer.Voices()) clips.push_back(voice.clip);
    return clips;
  }

  Mixer mixer{kRate};
};

TEST_F(MixerTest, APlayingSoundStartsAVoiceAndStoppingItEndsTheVoiceAtOnce) {
  EXPECT_EQ(Rms(Play(0.1)), 0);
  mixer.Update({EngineHum()});
  EXPECT_EQ(Clips(), std::vector<std::string>{"EngineLoop"});
  EXPECT_GT(Rms(Play(0.5)), 0.1f);
  // It loops on past the clip's length while the sound plays.
  mixer.Update({EngineHum()});
  EXPECT_GT(Rms(Play(2.0)), 0.1f);
  EXPECT_EQ(Clips().size(), 1u);

  Sound stopped = EngineHum();
  stopped.playing = false;
  mixer.Update({stopped});
  EXPECT_TRUE(Clips().empty());
  const std::vector<float> fading = Play(0.1);
  EXPECT_EQ(Rms(std::span<const float>(fading).subspan(kRate / 20)), 0);  // gone within 50 ms
}

TEST_F(MixerTest, PitchScalesTheFrequencyAndVolumeTheLoudness) {
  mixer.Update({EngineHum(1)});
  Play(0.05);  // past the start
  const std::vector<float> low = Play(1.0);
  mixer.Update({EngineHum(2)});
  Play(0.05);
  const std::vector<float> high = Play(1.0);
  EXPECT_NEAR(static_cast<double>(RisingCrossings(high)) / RisingCrossings(low), 2.0, 0.05);
  EXPECT_EQ(mixer.Voices().at(0).pitch, 2);

  mixer.Update({EngineHum(2, 0.25f)});
  Play(0.05);  // the volume glides there
  EXPECT_NEAR(Rms(Play(1.0)) / Rms(high), 0.25, 0.01);
}

TEST_F(MixerTest, AOneShotPlaysOnceAndAgainOnlyWhenStartedAgain) {
  mixer.Update({Crash(1)});
  EXPECT_GT(Rms(Play(0.2)), 0.05f);
  Play(0.3);  // past its 0.4 s
  EXPECT_TRUE(Clips().empty());
  // The source may still say it plays for a moment; that is no new start.
  mixer.Update({Crash(1)});
  EXPECT_TRUE(Clips().empty());
  EXPECT_EQ(Rms(Play(0.2)), 0);

  mixer.Update({Crash(2)});
  EXPECT_EQ(Clips(), std::vector<std::string>{"CrateHit1"});
  EXPECT_GT(Rms(Play(0.2)), 0.05f);
  // Started again mid-way, it starts from the top: one voice, not two.
  mixer.Update({Crash(3)});
  Play(0.01);
  EXPECT_EQ(Clips().size(), 1u);
}

TEST_F(MixerTest, WhenItsObjectIsGoneAOneShotPlaysOutAndALoopEnds) {
  mixer.Update({EngineHum(), Crash()});
  Play(0.05);
  mixer.Update({});
  EXPECT_EQ(Clips(), std::vector<std::string>{"CrateHit1"});
  EXPECT_GT(Rms(Play(0.2)), 0.01f);
  Play(0.2);
  mixer.Update({});
  EXPECT_TRUE(Clips().empty());
  EXPECT_EQ(Rms(Play(0.1)), 0);
}

TEST_F(MixerTest, MutedItIsSilentWhileTheVoicesPlayOn) {
  mixer.Update({EngineHum()});
  mixer.SetMuted(true);
  EXPECT_EQ(Rms(Play(0.5)), 0);
  EXPECT_EQ(Clips().size(), 1u);
  mixer.SetMuted(false);
  EXPECT_GT(Rms(Play(0.5)), 0.1f);
}

TEST_F(MixerTest, UnusableValuesAreHeldToSaneOnes) {
  mixer.Update({EngineHum(NAN, NAN)});
  EXPECT_EQ(Rms(Play(0.2)), 0);
  mixer.Update({EngineHum(0, 5)});  // no pitch would never move; too loud is full volume
  const std::vector<float> samples = Play(0.5);
  EXPECT_GT(RisingCrossings(samples), 0);
  EXPECT_LE(Peak(samples), 1.0f);
  // Many loud voices together are held within range.
  std::vector<Sound> crowd;
  std::vector<int> keys(20);
  for (int& key : keys) {
    crowd.push_back(EngineHum());
    crowd.back().key = &key;
  }
  mixer.Update(crowd);
  EXPECT_LE(Peak(Play(0.2)), 1.0f);
}

}  // namespace
}  // namespace test
