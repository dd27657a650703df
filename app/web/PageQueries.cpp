// What the page's scripts may ask the running game, for the browser test: the active scene,
// where a shown control or object is, what its components say of themselves, whether an ad
// is up, the fingers held, and a saved number. Read-only.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/render/AdOverlay.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// The active object at `path` in the active scene, or null.
engine::SceneObject* Shown(const char* path) {
  engine::Scene* scene = engine::SceneManager::Active();
  engine::SceneObject* object = scene ? scene->Find(path) : nullptr;
  return object && object->ActiveInHierarchy() ? object : nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* parking_game_scene() {
  static std::string name;
  name = engine::SceneManager::ActiveName();
  return name.c_str();
}

// The centre and size of the active object named `path` in the picture's pixels, origin
// top-left, as "x y width height"; empty when no such object is shown.
EMSCRIPTEN_KEEPALIVE const char* parking_game_place(const char* path) {
  static std::string place;
  place.clear();
  engine::SceneObject* object = Shown(path);
  if (const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr) {
    const engine::Rect area = rect->ScreenRect();
    const engine::Vec2 centre = area.Center();
    const float height = engine::Input::ScreenSize().y;
    place = std::to_string(centre.x) + " " + std::to_string(height - centre.y) + " " +
            std::to_string(area.width) + " " + std::to_string(area.height);
  }
  return place.c_str();
}

// The world position of the active object named `path`, as "x y z"; empty when none.
EMSCRIPTEN_KEEPALIVE const char* parking_game_position(const char* path) {
  static std::string position;
  position.clear();
  engine::SceneObject* object = Shown(path);
  if (!object) return position.c_str();
  const engine::Vec3 at = object->GetTransform().Position();
  position = std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z);
  return position.c_str();
}

// The components of the active object named `path` as a JSON array of {"type", ...} with
// what each one's Describe writes; empty when no such object is shown.
EMSCRIPTEN_KEEPALIVE const char* parking_game_components(const char* path) {
  static std::string text;
  text.clear();
  const engine::SceneObject* object = Shown(path);
  if (!object) return text.c_str();
  nlohmann::json components = nlohmann::json::array();
  for (const auto& component : object->Components()) {
    nlohmann::json out = {{"type", component->TypeName()}};
    component->Describe(out);
    components.push_back(std::move(out));
  }
  text = components.dump();
  return text.c_str();
}

// 1 while an advertisement covers the screen.
EMSCRIPTEN_KEEPALIVE int parking_game_ad_shown() {
  return app::render::AdOnScreen() ? 1 : 0;
}

// How many fingers the game holds down now.
EMSCRIPTEN_KEEPALIVE int parking_game_fingers_held() {
  int held = 0;
  for (int id = 1; id <= engine::Input::kMaxTouches; ++id) held += engine::Input::PointerHeld(id);
  return held;
}

EMSCRIPTEN_KEEPALIVE int parking_game_saved_int(const char* key) {
  return engine::Preferences::GetInt(key, -1);
}
}
