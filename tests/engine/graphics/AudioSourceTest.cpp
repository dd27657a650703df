/*
 * Checks that sounds and particle effects last for a length of game time, counted in the frames
 * the test steps and not by a real clock. Each test builds one object with both components and
 * then calls them directly.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"

namespace test {
namespace {

class AudioSourceTest : public SceneFixture {
 protected:
  void Build() {
    Load("Prop", [&](engine::Scene& scene) {
      object = &scene.CreateRoot("Prop");
      audio = &object->AddComponent<engine::AudioSource>();
      audio->clip = {"Crash", 1.0f};
      particles = &object->AddComponent<engine::ParticleSystem>();
      particles->duration = 0.5f;
    });
    // Lets the new scene run one frame before a test uses its components.
    Frames(1);
  }

  engine::SceneObject* object = nullptr;
  engine::AudioSource* audio = nullptr;
  engine::ParticleSystem* particles = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfGameTime) {
  Build();
  EXPECT_FALSE(audio->IsPlaying());
  audio->Play();
  EXPECT_TRUE(audio->IsPlaying());
  // One frame short of the 60 that make up the one-second clip.
  Frames(59);
  EXPECT_TRUE(audio->IsPlaying());
  EXPECT_NEAR(audio->PlaybackTime(), 59.0f / 60.0f, 1e-4f);
  Frames(1);  // one second since Play()
  EXPECT_FALSE(audio->IsPlaying());
  EXPECT_EQ(audio->PlayCount(), 1);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
  Build();
  audio->Play();
  Frames(40);
  audio->Play();
  // The 80 frames in all exceed the clip's 60, so it can still be playing only because the second
  // call restarted it.
  Frames(40);
  EXPECT_TRUE(audio->IsPlaying());
  EXPECT_EQ(audio->PlayCount(), 2);
  audio->Stop();
  EXPECT_FALSE(audio->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStoppedOrDeactivated) {
  Build();
  audio->loop = true;
  audio->Play();
  // Ten times the length of the clip.
  Frames(600);
  EXPECT_TRUE(audio->IsPlaying());
  object->SetActive(false);
  EXPECT_FALSE(audio->IsPlaying());
}

TEST_F(AudioSourceTest, ParticlesPlayForTheirDurationAndCountPlays) {
  Build();
  // Each call is counted, but the plays do not add up in time: the effect still ends after 30
  // frames, its half second.
  for (int i = 0; i < 3; ++i) particles->Play();
  EXPECT_EQ(particles->PlayCount(), 3);
  Frames(29);
  EXPECT_TRUE(particles->IsPlaying());
  Frames(1);
  EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace test
