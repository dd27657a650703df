// The desktop's sound card through SDL: its thread takes the mixer's samples; without a
// usable driver the game hears one warning and plays on.
#include "app/platform/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "app/audio/GameAudio.h"
#include "engine/Engine.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Picks SDL's audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioOutputTest, TheCardsThreadPlaysTheVoicesThrough) {
  const AudioDriver driver("dummy");  // plays into nothing, at the card's pace
  app::audio::Mixer mixer(app::audio::kSampleRate);
  const app::platform::SdlAudioOutput output(mixer);
  ASSERT_TRUE(output.Playing()) << output.Failure();
  EXPECT_TRUE(output.Failure().empty());
  const int key = 0;
  mixer.Update({{.key = &key, .clip = "Click", .length = 0.05f, .plays = 1, .playing = true}});
  ASSERT_EQ(mixer.Voices().size(), 1u);
  // Only the card's thread moves the voice on, to its end.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!mixer.Voices().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(mixer.Voices().empty());
}

TEST(SdlAudioOutputTest, WithoutADriverItWarnsOnceAndTheGameGoesOnSilent) {
  const AudioDriver driver("no-such-driver");
  std::ostringstream captured;
  std::streambuf* const console = std::cerr.rdbuf(captured.rdbuf());
  {
    engine::Engine::Reset();
    app::audio::GameAudio audio(false, [](app::audio::Mixer& mixer) {
      return std::make_unique<app::platform::SdlAudioOutput>(mixer);
    });
    for (int frame = 0; frame < 3; ++frame) audio.Frame();
    EXPECT_FALSE(audio.Muted());
  }
  std::cerr.rdbuf(console);
  const std::string warning = captured.str();
  EXPECT_NE(warning.find("parking-game play: no sound: "), std::string::npos) << warning;
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
}

}  // namespace
}  // namespace test
