#include "bench/support/Garage.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace bench {

Garage::Garage(int width, int height)
    : folder_("garage-bench"), session_(folder_.Path() / "prefs.db", {}) {
  engine::Engine::Reset();
  engine::Input::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  engine::SceneManager::LoadNow("Garage");
  // Past the camera's travel, the pop-ups' openings and the first saves.
  for (int i = 0; i < 600; ++i) engine::Engine::Step(kStep);
}

Garage::~Garage() {
  engine::Engine::Reset();
}

}  // namespace bench
