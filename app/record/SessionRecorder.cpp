/*
 * Writes a window session to a script line by line, so that a replay sees the same start, input
 * and frame times. Begin must come first: it fixes the clock, notes the saved values and creates
 * the InputLines that BeforeFrame reads. Each frame then runs between BeforeFrame and AfterFrame,
 * and AfterFrame notes the advertisement's state so the next BeforeFrame can tell whether the
 * player ended it. End adds the checks a replay is held to. A write error is kept in failure_
 * rather than thrown, and stops further writing.
 */
#include "app/record/SessionRecorder.h"

#include <algorithm>
#include <cmath>

#include "app/scenario/SceneDigest.h"
#include "app/scenario/ScriptText.h"
#include "engine/SceneManager.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"
#include "kits/ads/MediationManager.h"

namespace app::record {
namespace {

using scenario::FloatText;
using scenario::ScriptWord;

constexpr std::chrono::seconds kFlushEvery{1};

// A saved value as the words of a script line.
struct SavedWords {
  std::string type, key, value;
};

// Nothing for a value no script line can hold.
std::optional<SavedWords> WordsFor(const engine::PrefEntry& entry) {
  const auto key = ScriptWord(entry.key);
  if (!key) return std::nullopt;
  const std::string type(engine::TypeName(engine::TypeOf(entry.value)));
  if (const auto* number = std::get_if<std::int32_t>(&entry.value))
    return SavedWords{type, *key, std::to_string(*number)};
  if (const auto* real = std::get_if<float>(&entry.value)) {
    if (!std::isfinite(*real)) return std::nullopt;
    return SavedWords{type, *key, FloatText(*real)};
  }
  // Whole numbers and floats have returned by now, so the value must be a text; std::get would
  // throw for any other type.
  const auto text = ScriptWord(std::get<std::string>(entry.value));
  if (!text) return std::nullopt;
  return SavedWords{type, *key, *text};
}

}  // namespace

// file_ is declared before out_, so the path is already in place when the stream opens it. Binary
// mode keeps line ends as a plain '\n' on every platform.
SessionRecorder::SessionRecorder(std::filesystem::path file)
    : file_(std::move(file)), out_(file_, std::ios::binary | std::ios::trunc) {
  if (!out_) throw RecordingError("cannot write the recording " + file_.string());
}

void SessionRecorder::Begin(const SessionStart& start) {
  // The time goes through its ISO text, so the running clock is set to the very value that the
  // `clock set` line gives the replay.
  const auto second = engine::DateTime::ParseIso(engine::DeviceClock::Now().ToIso());
  engine::DeviceClock::Set(*second);
  // Created here and not in the constructor, because it takes its starting state from
  // engine::Input at this moment.
  input_.emplace();
  Write("# A window session of parking-game, recorded by `play --record`. Replay it with");
  Write("# `parking-game run FILE`: each frame's input, then `frame DT` with its game time.");
  Write("# Nothing in the game draws random numbers, so there is no seed to set.");
  Write("clock set " + second->ToIso());
  Write("culture " + engine::Culture::Current().Name());
  Write(ScreenLine(engine::Input::ScreenSize()));
  if (start.controls) Write("controls " + *start.controls);
  WriteSaved(start.saved, false);
  for (const auto& entry : start.saved) keysAtStart_.push_back(entry.key);
  // Loaded again over the replay's own first scene, so it starts from these values too.
  Write("scene load " + start.firstScene);
  Flush();
}

void SessionRecorder::BeforeFrame(float step) {
  const adkit::MediationManager* ads = adkit::MediationManager::Existing();
  // Only the player ends an advertisement, between frames: the window's close button
  // finishes one whose time is up and closes any other.
  if (adOnScreen_ && !(ads && ads->AdOnScreen())) Write(adWatched_ ? "ads finish" : "ads close");
  // Input lines come before their `frame` line, since that frame is the one that reads them.
  for (const std::string& line : input_->Take()) Write(line);
  Write("frame " + FloatText(step));
  if (std::chrono::steady_clock::now() - lastFlush_ >= kFlushEvery) Flush();
}

void SessionRecorder::AfterFrame() {
  const adkit::MediationManager* ads = adkit::MediationManager::Existing();
  adOnScreen_ = ads && ads->AdOnScreen();
  // Noted now because the ad may be gone by the next BeforeFrame. Ended with 0 seconds left it is
  // written as `ads finish`, with 3 left as `ads close`.
  adWatched_ = adOnScreen_ && ads->SecondsLeft() <= 0;
}

void SessionRecorder::End(const std::vector<engine::PrefEntry>& saved, const engine::Scene* scene) {
  Write("# The saved values and the scene as the session ended.");
  WriteSaved(saved, true);
  // A key saved at the start but missing now was deleted during the session, so the replay must
  // not have it either.
  for (const std::string& key : keysAtStart_) {
    const bool kept = std::any_of(saved.begin(), saved.end(),
                                  [&](const engine::PrefEntry& entry) { return entry.key == key; });
    const auto word = ScriptWord(key);
    if (!kept && word) Write("expect no-pref " + *word);
  }
  Write("expect scene " + *ScriptWord(engine::SceneManager::ActiveName()));
  if (scene) Write("expect scene-digest " + scenario::SceneDigest(*scene));
  Flush();
}

void SessionRecorder::WriteSaved(const std::vector<engine::PrefEntry>& saved, bool asChecks) {
  int leftOut = 0;
  for (const auto& entry : saved) {
    const auto words = WordsFor(entry);
    if (!words)
      ++leftOut;
    else if (asChecks)
      Write("expect pref " + words->key + " " + words->value);
    else
      Write("pref set " + words->type + " " + words->key + " " + words->value);
  }
  if (leftOut)
    Write("# " + std::to_string(leftOut) +
          " saved values left out: a text with a line break, or a float that is not finite");
}

// The stream buffers, so a full disk may show only at a later write or in Flush; the first failure
// is the one kept.
void SessionRecorder::Write(const std::string& line) {
  if (failure_) return;
  out_ << line << '\n';
  if (!out_) failure_ = "cannot write the recording " + file_.string();
}

void SessionRecorder::Flush() {
  lastFlush_ = std::chrono::steady_clock::now();
  if (failure_) return;
  out_.flush();
  if (!out_) failure_ = "cannot write the recording " + file_.string();
}

}  // namespace app::record
