#pragma once
// Holds a reference to a mesh for scenes that want to read its size; no behaviour.
#include "engine/Component.h"

namespace engine {
class MeshRenderer;
}

class MeshSize : public engine::Component {
 public:
  engine::MeshRenderer* meshFilter = nullptr;
};
