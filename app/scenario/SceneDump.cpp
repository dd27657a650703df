/*
 * Builds the JSON tree of a scene by walking down from its roots, object by object, with each
 * object's transform and components. The numbers are first stored as they are, and one last pass
 * over the finished tree shortens them, which also covers what components add themselves.
 */
#include "app/scenario/SceneDump.h"

#include <charconv>

namespace app::scenario {
namespace {

using Json = nlohmann::json;

Json Vector(engine::Vec3 value) {
  // A braced list of plain numbers becomes a JSON array, [x, y, z].
  return {value.x, value.y, value.z};
}

Json DumpTransform(const engine::Transform& transform) {
  // A braced list in which each entry is a pair led by a string becomes a JSON object, not an
  // array of arrays.
  return {{"position", Vector(transform.Position())},
          {"eulerAngles", Vector(transform.EulerAngles())},
          {"localPosition", Vector(transform.LocalPosition())},
          {"localEulerAngles", Vector(transform.LocalEulerAngles())},
          {"localScale", Vector(transform.LocalScale())}};
}

Json DumpComponent(const engine::Component& component) {
  Json out = {{"type", component.TypeName()}, {"enabled", component.Enabled()}};
  // Describe receives the object that already holds type and enabled, and adds the component's own
  // state beside them.
  component.Describe(out);
  return out;
}

Json DumpObject(const engine::SceneObject& object) {
  // Json::array() makes an object without components show [], where a default-constructed value
  // would show null.
  Json components = Json::array();
  for (const auto& component : object.Components()) components.push_back(DumpComponent(*component));
  Json children = Json::array();
  for (const auto& child : object.Children()) children.push_back(DumpObject(*child));
  return {{"name", object.Name()},
          {"path", object.Path()},
          {"tag", object.Tag()},
          {"active", object.ActiveSelf()},
          {"activeInHierarchy", object.ActiveInHierarchy()},
          {"transform", DumpTransform(object.GetTransform())},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

// Most state is 32-bit floats, which JSON would print as 0.30000001192092896; a number
// that is exactly a float is written in the float's shortest form instead.
void ShortenFloats(Json& value) {
  if (value.is_number_float()) {
    const double number = value.get<double>();
    const float single = static_cast<float>(number);
    // A double that no float matches exactly, such as 0.1, keeps its full precision. NaN differs
    // from itself and so leaves here too.
    if (static_cast<double>(single) != number) return;
    if (single == 0) {  // -0 says nothing a reader needs
      value = 0.0;
      return;
    }
    char text[32];
    // The float nearest 0.3 gives the text "0.3", which read back as a double is 0.3 and prints
    // that way.
    const auto end = std::to_chars(text, text + sizeof text, single).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    value = shortest;
    return;
  }
  // Arrays and objects are both walked, by reference so that the elements change in place;
  // strings, booleans, integers and null stay as they are.
  if (value.is_structured())
    for (auto& element : value) ShortenFloats(element);
}

}  // namespace

nlohmann::json DumpScene(const engine::Scene& scene) {
  Json objects = Json::array();
  for (const auto& root : scene.Roots()) objects.push_back(DumpObject(*root));
  Json dump = {{"scene", scene.Name()}, {"objects", std::move(objects)}};
  ShortenFloats(dump);
  return dump;
}

}  // namespace app::scenario
