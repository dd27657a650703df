// The browser's StoreWriter: a page without threads writes each hand-over at once, on the
// main thread at the frame's end, then asks the page to copy its file system to the
// browser's storage (web/shell/save.js), which happens after the frame. A failed batch is
// kept and joined by the later ones, as on the desktop.
#include "engine/prefs/StoreWriter.h"

#include <emscripten.h>

#include <utility>

namespace engine {
StoreWriter::StoreWriter(Write write) : write_(std::move(write)) {}

StoreWriter::~StoreWriter() = default;

std::optional<std::string> StoreWriter::HandOver(PrefChanges changes) {
  if (changes.empty() && failed_.empty()) return lastFailure_;
  PrefChanges batch = JoinChanges(std::exchange(failed_, {}), std::move(changes));
  lastFailure_ = write_(batch);
  if (lastFailure_)
    failed_ = std::move(batch);
  else
    EM_ASM({ Module.saveToBrowser(); });
  return lastFailure_;
}

std::optional<std::string> StoreWriter::Flush() {
  return lastFailure_;
}

}  // namespace engine
