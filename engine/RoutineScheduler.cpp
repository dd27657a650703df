/*
 * Holds the running routines in one list, in the order they were started. Start runs a routine to
 * its first wait at once; after that, two passes resume what is due, one for end-of-frame waits
 * and one for all others. Stopping only sets a mark, and a pass removes marked entries when it
 * ends.
 */
#include "engine/RoutineScheduler.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifecycle.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Entry {
  Component* owner;
  // Held by pointer so the routine keeps its address when the vector grows, which happens if a
  // running routine starts another.
  std::unique_ptr<Routine> routine;
  bool stopped = false;
  // The kind of the routine's wait, kept here so a pass skips what belongs to the other
  // pass without reaching into the routine.
  bool endOfFrame = false;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// Whether an entry was marked stopped since the last sweep: most frames stop nothing.
bool anyStopped = false;

bool Due(const WaitState& wait, bool endOfFrame) {
  switch (wait.kind) {
    // A routine that suspended without recording a wait goes on in the next frame pass.
    case WaitKind::None:
      return !endOfFrame;
    case WaitKind::Seconds:
      return !endOfFrame && Time::Now() + kGameTimeTolerance >= wait.resumeAt;
    case WaitKind::NextFrame:
      // A wait begun in frame 7 is due from frame 8, so a routine is not resumed twice in one
      // frame.
      return !endOfFrame && Time::FrameCount() > wait.afterFrame;
    case WaitKind::EndOfFrame:
      return endOfFrame;
    case WaitKind::Until:
      return !endOfFrame && wait.ready();
  }
  return false;
}

void ResumeOne(size_t index) {
  auto& entries = Entries();
  Component& owner = *entries[index].owner;
  Routine& routine = *entries[index].routine;
  try {
    routine.Resume();
  } catch (const std::exception& error) {
    Lifecycle::ReportException(owner, "routine", error.what());
  } catch (...) {
    Lifecycle::ReportException(owner, "routine", "unknown exception");
  }
  // Looked up again because the routine may have started others and moved the entries.
  Entry& entry = Entries()[index];
  // Also true after an escaped exception. If the routine's owner was stopped while it ran, stopped
  // is already set and stays so.
  if (routine.Done()) {
    entry.stopped = true;
    anyStopped = true;
  } else {
    entry.endOfFrame = routine.Wait().kind == WaitKind::EndOfFrame;
  }
}

void Sweep() {
  if (!anyStopped) return;
  std::erase_if(Entries(), [](const Entry& entry) { return entry.stopped; });
  anyStopped = false;
}

void ResumeDue(bool endOfFrame) {
  // Routines started during the pass have already run to their first wait.
  const size_t count = Entries().size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = Entries()[i];
    if (entry.stopped || entry.endOfFrame != endOfFrame) continue;
    if (!Due(entry.routine->Wait(), endOfFrame)) continue;
    ResumeOne(i);
  }
  Sweep();
}

}  // namespace

void RoutineScheduler::Start(Component& owner, Routine routine) {
  if (routine.Done()) return;
  Entries().push_back({&owner, std::make_unique<Routine>(std::move(routine))});
  ResumeOne(Entries().size() - 1);
}

// Marking rather than erasing lets a routine stop its own owner while it runs.
void RoutineScheduler::StopAll(const Component& owner) {
  for (Entry& entry : Entries())
    if (entry.owner == &owner) {
      entry.stopped = true;
      anyStopped = true;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
  ResumeDue(false);
}
void RoutineScheduler::ResumeEndOfFrameWaits() {
  ResumeDue(true);
}

int RoutineScheduler::RunningCount() {
  int count = 0;
  // Stopped entries may still await the sweep, so the list's size would be too high.
  for (const Entry& entry : Entries()) count += entry.stopped ? 0 : 1;
  return count;
}

void RoutineScheduler::Clear() {
  Entries().clear();
  anyStopped = false;
}

}  // namespace engine
