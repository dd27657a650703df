#include "engine/Engine.h"

#include "engine/FrameSystems.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/services/DeviceClock.h"

namespace engine {

void Engine::Step(float delta) {
  inFrame_ = true;
  Time::BeginFrame(delta);
  Http().DeliverCompleted();
  if (Scene* scene = SceneManager::Active()) {
    Lifecycle::RunFirstFrames(*scene);
    ProcessPointerInput(*scene);
    StepPhysics(*scene, delta);
    Lifecycle::RunFrame(*scene);
    RoutineScheduler::ResumeFrameWaits();
    AdvanceTweens(*scene);
    AdvanceAnimations(*scene, delta);
    UpdateLayout(*scene);
    RoutineScheduler::ResumeEndOfFrameWaits();
  }
  Lifecycle::SweepDestroyed();
  inFrame_ = false;
  SceneManager::EndOfFrame();
  if (auto failure = Preferences::Commit()) Log::Warning(*failure);
  Input::EndFrame();
}

void Engine::Reset() {
  inFrame_ = false;  // a frame that threw broke off before clearing it
  SceneManager::Unload();
  // The device clock, once set by a test or scenario, runs on with game time.
  DeviceClock::SetGameTimeSource([] { return Time::Now(); });
  RoutineScheduler::Clear();
  Time::Reset();
  Input::Reset();
}

}  // namespace engine
