#pragma once
// The component lifecycle, in one place. The rules, and the order the hooks run in, are
// written down in LIFECYCLE.md beside this file; scenes, templates and the frame loop
// all go through these functions.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Scene;
class SceneObject;

// A component torn down in this sweep. Observers are told before its memory is freed, so
// its type and its object's path can be asked for then (and only then); the names are
// made only for those who ask, which is rarely anyone.
struct DestroyedComponent {
  const Component* address;
  std::string Type() const;
  std::string Path() const;
};

class Lifecycle {
 public:
  using DestroyedObserver = std::function<void(const std::vector<DestroyedComponent>&)>;

  // Runs `hook` on `component`; an exception escaping it is logged as an error naming
  // the component and the hook, and does not escape.
  template <class Hook>
  static void Call(Component& component, const char* hookName, Hook&& hook);

  static void MakeLive(Scene& scene);
  static void TearDown(Scene& scene);
  static void Activated(SceneObject& object);    // just became active in hierarchy
  static void Deactivated(SceneObject& object);  // just stopped being active
  static void Attached(Component& component);
  static void EnabledChanged(Component& component);

  static void RunFirstFrames(Scene& scene);
  static void RunFrame(Scene& scene);

  static void MarkDestroyed(SceneObject& object);
  static void MarkDestroyed(Component& component);
  // Destroys what was marked this frame: disabled, then destroyed, then freed.
  static void SweepDestroyed();

  // Told about every component freed, by a sweep or a scene tear-down.
  static int AddDestroyedObserver(DestroyedObserver observer);
  static void RemoveDestroyedObserver(int id);

  static void ReportException(const Component& component, const char* hookName,
                              const std::string& what);

 private:
  static void TearDownComponent(Component& component, std::vector<DestroyedComponent>& gone);
  static void TearDownTree(SceneObject& object, std::vector<DestroyedComponent>& gone);
  static const std::vector<Component*>& FrameList(Scene& scene);

  // A component became active and enabled before its first frame ran: the next frame
  // looks for components to start. Without one, starting walks nothing.
  static inline bool startsPending_ = false;
};

}  // namespace engine

#include <exception>

#include "engine/Component.h"

template <class Hook>
void engine::Lifecycle::Call(Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    ReportException(component, hookName, error.what());
  } catch (...) {
    ReportException(component, hookName, "unknown exception");
  }
}
