#include "engine/ComponentCast.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/Assert.h"

namespace engine::component_cast {

std::uint16_t ClassIndexOf(const Component& component) {
  // By the address of the class's type_info: a class seen under two of them only gets two
  // indices, each with right answers.
  static std::unordered_map<const std::type_info*, std::uint16_t> indices;
  const auto [entry, added] =
      indices.try_emplace(&typeid(component), static_cast<std::uint16_t>(indices.size()));
  ENGINE_ASSERT(entry->second != Component::kNoClassIndex, "too many component classes");
  component.classIndex_ = entry->second;
  return entry->second;
}

}  // namespace engine::component_cast
