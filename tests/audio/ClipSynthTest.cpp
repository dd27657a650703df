// The clips the game makes for itself: each as long as asked, audible and within range;
// struck sounds die away, loops join up, and each prop's hits sound apart.
#include "app/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/Signal.h"

namespace test {
namespace {

using app::audio::SynthesiseClip;

constexpr int kRate = 44100;

std::span<const float> Part(const std::vector<float>& samples, double from, double to) {
  const auto first = static_cast<std::size_t>(from * static_cast<double>(samples.size()));
  const auto last = static_cast<std::size_t>(to * static_cast<double>(samples.size()));
  return std::span<const float>(samples).subspan(first, last - first);
}

TEST(ClipSynthTest, EveryClipHasItsLengthAndIsHeardWithinRange) {
  const std::pair<const char*, float> clips[] = {
      {"EngineLoop", 2.0f}, {"BinHit1", 0.4f},      {"HydrantHit2", 0.5f},
      {"CrateHit3", 0.6f},  {"TyreScreech", 1.0f},  {"Click", 0.05f},
      {"Coin", 0.4f},       {"SomethingNew", 0.3f},  // a clip with no sound of its own gets a tone
  };
  for (const auto& [name, length] : clips) {
    const std::vector<float> samples = SynthesiseClip(name, length, kRate);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::round(length * kRate))) << name;
    EXPECT_GT(Rms(samples), 0.05f) << name;
    EXPECT_LE(Peak(samples), 1.0f) << name;
    EXPECT_GT(Peak(samples), 0.5f) << name;
    for (float sample : samples) ASSERT_TRUE(std::isfinite(sample)) << name;
  }
  EXPECT_TRUE(SynthesiseClip("EngineLoop", 0, kRate).empty());
  EXPECT_TRUE(SynthesiseClip("BinHit1", -1, kRate).empty());
}

TEST(ClipSynthTest, HitsDieAwayAndEachPropAndEachHitSoundsApart) {
  for (const char* name : {"BinHit1", "HydrantHit1", "CrateHit1", "Click", "Coin"}) {
    const std::vector<float> samples = SynthesiseClip(name, 0.4f, kRate);
    EXPECT_LT(Rms(Part(samples, 0.8, 1.0)), Rms(Part(samples, 0.0, 0.2)) / 4) << name;
    EXPECT_NEAR(samples.back(), 0, 1e-3f) << name;  // no click where it stops
  }
  // Plastic, cast iron and wood sound apart.
  EXPECT_NE(SynthesiseClip("BinHit1", 0.4f, kRate), SynthesiseClip("HydrantHit1", 0.4f, kRate));
  EXPECT_NE(SynthesiseClip("BinHit1", 0.4f, kRate), SynthesiseClip("CrateHit1", 0.4f, kRate));
  // The same prop's three hits are tuned apart, and a fourth comes round again.
  const std::vector<float> first = SynthesiseClip("HydrantHit1", 0.4f, kRate);
  EXPECT_NE(first, SynthesiseClip("HydrantHit2", 0.4f, kRate));
  EXPECT_NE(first, SynthesiseClip("HydrantHit3", 0.4f, kRate));
  EXPECT_EQ(first, SynthesiseClip("HydrantHit4", 0.4f, kRate));
}

// Playing the end and then the start again must not jump more than the wave does anyway.
TEST(ClipSynthTest, LoopsRunFromTheirEndIntoTheirStartWithoutAStep) {
  for (const auto& [name, length] :
       {std::pair{"EngineLoop", 2.0f}, {"EngineLoop", 1.3f}, {"TyreScreech", 1.0f}}) {
    const std::vector<float> samples = SynthesiseClip(name, length, kRate);
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.05f) << name << length;
  }
}

}  // namespace
}  // namespace test
