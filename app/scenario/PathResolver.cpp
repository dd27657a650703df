/*
 * Turns the text a script uses for an object into exactly one object, or into a ScriptError that
 * helps to correct the script. Text with a '/' is compared with the full path of every object in
 * the tree, while text without one is looked up by name.
 */
#include "app/scenario/PathResolver.h"

#include <string>
#include <vector>

#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"

namespace app::scenario {
namespace {

void CollectByPath(engine::SceneObject& object, std::string_view path,
                   std::vector<engine::SceneObject*>& found) {
  if (object.Path() == path) found.push_back(&object);
  for (const auto& child : object.Children()) CollectByPath(*child, path, found);
}

std::string PathList(const std::vector<engine::SceneObject*>& objects) {
  std::string list;
  // The separator depends on the list being empty, so the first entry gets none: "A", "B".
  for (const auto* object : objects) list += (list.empty() ? "" : ", ") + Quote(object->Path());
  return list;
}

}  // namespace

engine::SceneObject& ResolvePath(const engine::Scene& scene, std::string_view path) {
  const bool isPath = path.find('/') != std::string_view::npos;
  std::vector<engine::SceneObject*> found;
  if (isPath) {
    for (const auto& root : scene.Roots()) CollectByPath(*root, path, found);
  } else {
    found = scene.FindAll(path);
  }
  if (found.size() == 1) return *found.front();

  const std::string where = " in scene " + Quote(scene.Name());
  // All matches have the same path here, so listing them would only repeat the text the script
  // already gave.
  if (found.size() > 1 && isPath)
    throw ScriptError(Quote(path) + " names " + std::to_string(found.size()) + " objects" + where +
                      ": same-named siblings share that path");
  if (found.size() > 1)
    throw ScriptError(Quote(path) + " names " + std::to_string(found.size()) + " objects" + where +
                      ": " + PathList(found) + "; name one by its path");
  // For "Car/Wheel" this is "Wheel". Without a '/', rfind gives npos and adding 1 wraps to 0, so
  // the whole text is kept.
  const std::string_view lastName = path.substr(path.rfind('/') + 1);
  const auto sameName = scene.FindAll(lastName);
  if (sameName.empty()) throw ScriptError("no object" + where + " is named " + Quote(lastName));
  throw ScriptError("no object" + where + " at " + Quote(path) + "; objects named " +
                    Quote(lastName) + ": " + PathList(sameName));
}

}  // namespace app::scenario
