#pragma once
// Keeps every running routine with its owner and resumes it when its wait is over.
// A stopped routine is only marked; it is freed after the pass, never while it runs.
#include "engine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  static void Start(Component& owner, Routine routine);
  static void StopAll(const Component& owner);
  // Resumes routines waiting for seconds, a frame or a condition.
  static void ResumeFrameWaits();
  static void ResumeEndOfFrameWaits();
  static int RunningCount();
  static void Clear();
};

}  // namespace engine
