#pragma once
// dynamic_cast<T*> of a component, answered from a table. Whether a component is a T
// depends on its class alone, so each pair of (class, T) is put to dynamic_cast once;
// the lookups of scene objects, which pass every component of a tree, then cost a load
// and a compare each. Scenes run on the main thread, and so do these tables.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/Component.h"

namespace engine {

namespace component_cast {

enum class Answer : std::uint8_t { Unknown, Is, IsNot };

// Per T, the answer for each class index.
template <class T>
inline std::vector<Answer> answers;

// A small number for the component's class, given the first time it is asked for.
std::uint16_t ClassIndexOf(const Component& component);

}  // namespace component_cast

template <class T>
T* ComponentCast(Component* component) {
  using component_cast::Answer;
  if (!component) return nullptr;
  const std::uint16_t index = component->classIndex_ != Component::kNoClassIndex
                                  ? component->classIndex_
                                  : component_cast::ClassIndexOf(*component);
  std::vector<Answer>& known = component_cast::answers<T>;
  if (index >= known.size()) known.resize(index + 1u, Answer::Unknown);
  if (known[index] == Answer::Unknown)
    known[index] = dynamic_cast<T*>(component) ? Answer::Is : Answer::IsNot;
  if (known[index] == Answer::IsNot) return nullptr;
  // A component class holds Component once, so a class that is a T reaches T the one way
  // dynamic_cast would; a T beside Component (an interface) needs dynamic_cast's search.
  if constexpr (requires { static_cast<T*>(component); })
    return static_cast<T*>(component);
  else
    return dynamic_cast<T*>(component);
}

}  // namespace engine
