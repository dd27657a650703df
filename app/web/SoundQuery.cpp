// What the page's scripts may ask of its sound, for the browser test: whether it plays and
// how much the page's audio has taken from the mixer and played. Read-only.
#include <emscripten.h>

#include <string>

#include "app/web/OpenAlAudioOutput.h"

extern "C" {

// {"playing":B,"muted":B,"fed":N,"played":N,"audible":N,"restarts":N} in samples (see
// OpenAlAudioOutput::Tally); "{}" before the game's sound exists.
EMSCRIPTEN_KEEPALIVE const char* parking_game_sound() {
  static std::string text;
  const app::OpenAlAudioOutput* output = app::OpenAlAudioOutput::Current();
  if (!output) return "{}";
  const app::OpenAlAudioOutput::Tally& tally = output->Played();
  const auto flag = [](bool on) { return on ? "true" : "false"; };
  text = std::string("{\"playing\":") + flag(output->Playing()) +
         ",\"muted\":" + flag(output->Muted()) + ",\"fed\":" + std::to_string(tally.fed) +
         ",\"played\":" + std::to_string(tally.played) +
         ",\"audible\":" + std::to_string(tally.audible) +
         ",\"restarts\":" + std::to_string(tally.restarts) + "}";
  return text.c_str();
}
}
