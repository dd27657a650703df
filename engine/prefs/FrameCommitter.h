#pragma once
// Where a store's changes go at each frame's end: something that gets every frame's batch
// written, whole and in order, and says when a write failed. Here it is a writer thread
// (StoreWriter); a platform without threads can write each batch on the main thread at
// the frame's end instead.
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class FrameCommitter {
 public:
  virtual ~FrameCommitter() = default;

  // Hands a frame's changes over. With none, asks for a failed batch to be tried again.
  // Returns why the last write that finished failed, if it did.
  virtual std::optional<std::string> HandOver(PrefChanges changes) = 0;
  // Returns once everything handed over is written, with why the last write failed.
  virtual std::optional<std::string> Flush() = 0;
};

}  // namespace engine
