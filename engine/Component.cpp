/*
 * Connects a component to the engine: changes of the enabled flag go to Lifecycle and routines to
 * RoutineScheduler, after checks on the component's own flags and its object's state.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {

Transform& Component::GetTransform() const {
  return object_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
  // Setting the current value again stops here, so Lifecycle is told of real changes only.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return created_ && !destroyed_ && enabled_ && object_->IsLive() && object_->ActiveInHierarchy();
}

std::string Component::TypeName() const {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it must be released with free; if it fails, the
  // raw type name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 ? demangled.get() : typeid(*this).name();
  const auto lastScope = name.rfind("::");
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not tested, so a disabled component on an active object
  // can still start a routine.
  if (!object_ || !object_->IsLive() || !object_->ActiveInHierarchy()) {
    Log::Warning("routine not started: " + TypeName() + " on '" +
                 (object_ ? object_->Path() : std::string("?")) + "' is not active");
    return;
  }
  RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  RoutineScheduler::StopAll(*this);
}

void Component::Describe(nlohmann::json& /*out*/) const {}

}  // namespace engine
