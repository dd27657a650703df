/*
 * Reads a level's JSON text into LevelData and refuses anything malformed with a LevelFileError
 * that names the file and the field. ReadLevelFile loads the text and ParseLevel parses it, then
 * walks the document through Fields, a checked view of one JSON object that knows its own path.
 * The small Read functions each turn one such view into one item, and ReadList applies them to
 * arrays. The first problem found ends the reading, so a caller gets either a complete level or an
 * exception.
 */
#include "content/city/LevelFile.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace content {
namespace {

using nlohmann::json;

// A JSON object being read, with the field path that messages name.
class Fields {
 public:
  // Keeps references to the file name and the JSON value, so both must outlive this view;
  // ParseLevel holds them until it returns.
  Fields(const std::string& file, const json& value, std::string path)
      : file_(file), value_(value), path_(std::move(path)) {
    if (!value_.is_object()) Fail(path_, "an object");
  }

  // Marked noreturn so that checks can simply call it and go on, and OneOf needs no return value
  // after it.
  [[noreturn]] void Fail(const std::string& field, const std::string& expected) const {
    throw LevelFileError(file_ + ": field \"" + field + "\": expected " + expected);
  }

  // Every field present must be one of `known`.
  void OnlyKnown(std::initializer_list<const char*> known) const {
    // A misspelt optional field would otherwise be passed over and its default used without
    // notice.
    for (const auto& [name, unused] : value_.items()) {
      bool found = false;
      for (const char* candidate : known) found = found || name == candidate;
      if (!found) {
        std::string list;
        for (const char* candidate : known)
          list += (list.empty() ? "" : ", ") + std::string(candidate);
        throw LevelFileError(file_ + ": field \"" + Path(name) +
                             "\" is not a known field (known: " + list + ")");
      }
    }
  }

  // A field set to null counts as present, so it fails its type check and does not fall back to a
  // default.
  bool Has(const char* name) const { return value_.contains(name); }
  const json& Get(const char* name) const {
    if (!Has(name)) Fail(Path(name), "a value, but the field is missing");
    return value_.at(name);
  }
  // Builds names such as "obstacles[2].size"; fields of the outermost object stand alone, as in
  // "title".
  std::string Path(const std::string& name) const {
    return path_.empty() ? name : path_ + "." + name;
  }
  const std::string& File() const { return file_; }

  // Both limits are allowed. The type is tested first because get would throw the JSON library's
  // own exception on a text, without the field's path.
  float Number(const char* name, float low, float high) const {
    const json& value = Get(name);
    if (!value.is_number() || value.get<double>() < low || value.get<double>() > high)
      Fail(Path(name), "a number from " + Text(low) + " to " + Text(high));
    return value.get<float>();
  }
  // The fallback covers only a missing field; one that is present but out of range is still an
  // error.
  float NumberOr(const char* name, float fallback, float low, float high) const {
    return Has(name) ? Number(name, low, high) : fallback;
  }
  // A number written as 2.0 is refused, since JSON's integer test goes by notation. The comparison
  // uses long long so that 4294967298 is rejected and not cut down to 2.
  int Integer(const char* name, int low, int high) const {
    const json& value = Get(name);
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
      Fail(Path(name),
           "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return value.get<int>();
  }
  std::string String(const char* name) const {
    const json& value = Get(name);
    if (!value.is_string()) Fail(Path(name), "a text");
    return value.get<std::string>();
  }
  // An array of `count` numbers; `positive` asks each to be above 0.
  std::vector<float> Numbers(const char* name, std::size_t count, bool positive) const {
    const json& value = Get(name);
    const std::string expected =
        "an array of " + std::to_string(count) + " numbers" + (positive ? " above 0" : "");
    // The exact count is settled here, so callers can index the result without checking.
    if (!value.is_array() || value.size() != count) Fail(Path(name), expected);
    std::vector<float> numbers;
    for (const json& item : value) {
      if (!item.is_number() || (positive && item.get<double>() <= 0)) Fail(Path(name), expected);
      // Beyond a float's range the number would read as infinity.
      if (std::abs(item.get<double>()) > std::numeric_limits<float>::max())
        Fail(Path(name), expected + ", each within a 32-bit float's range");
      numbers.push_back(item.get<float>());
    }
    return numbers;
  }
  // The match is exact, including case. The list of words grows during the search and is used only
  // if nothing matches.
  template <class Kind>
  Kind OneOf(const char* name, std::initializer_list<std::pair<const char*, Kind>> kinds) const {
    const std::string text = String(name);
    std::string list;
    for (const auto& [word, kind] : kinds) {
      if (text == word) return kind;
      list += (list.empty() ? "" : ", ") + std::string(word);
    }
    Fail(Path(name), "one of " + list + ", not \"" + text + "\"");
  }
  // Returns a reference into the parsed document, not a copy.
  const json& Array(const char* name) const {
    const json& value = Get(name);
    if (!value.is_array()) Fail(Path(name), "an array");
    return value;
  }

 private:
  // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
  static std::string Text(float number) {
    std::ostringstream out;
    out << number;
    return out.str();
  }

  const std::string& file_;
  const json& value_;
  std::string path_;
};

// The message in ReadPose spells out 500 as text, so change it along with this value.
constexpr float kWorld = 500;  // metres from the level's centre a position may lie

// Leaves OnlyKnown to the caller, because each kind of item allows different fields beside the
// pose. Without a yaw the item faces +z.
GroundPose ReadPose(const Fields& fields) {
  const auto position = fields.Numbers("position", 2, false);
  for (float coordinate : position)
    if (coordinate < -kWorld || coordinate > kWorld)
      fields.Fail(fields.Path("position"), "coordinates from -500 to 500");
  return {{position[0], position[1]}, fields.NumberOr("yaw", 0, -360, 360)};
}

engine::Vec3 ReadSize(const Fields& fields) {
  const auto size = fields.Numbers("size", 3, true);
  return {size[0], size[1], size[2]};
}

// A missing optional list gives an empty vector, a missing required one an error, and an empty
// array is accepted for both. Items keep their file order, and messages count them from 0. Each
// Fields lives only for its call to read, so a reader must return plain data.
template <class Item, class Read>
std::vector<Item> ReadList(const Fields& level, const char* name, bool optional, Read read) {
  std::vector<Item> items;
  if (optional && !level.Has(name)) return items;
  const json& array = level.Array(name);
  for (std::size_t i = 0; i < array.size(); ++i)
    items.push_back(
        read(Fields(level.File(), array[i], level.Path(name) + "[" + std::to_string(i) + "]")));
  return items;
}

ObstacleData ReadObstacle(const Fields& fields) {
  fields.OnlyKnown({"kind", "position", "yaw", "size"});
  const auto kind = fields.OneOf<ObstacleKind>("kind", {{"cone", ObstacleKind::Cone},
                                                        {"barrier", ObstacleKind::Barrier},
                                                        {"parked-car", ObstacleKind::ParkedCar},
                                                        {"wall", ObstacleKind::Wall}});
  return {kind, ReadPose(fields), ReadSize(fields)};
}

PropData ReadProp(const Fields& fields) {
  fields.OnlyKnown({"kind", "position", "yaw"});
  const auto kind = fields.OneOf<PropKind>(
      "kind", {{"bin", PropKind::Bin}, {"hydrant", PropKind::Hydrant}, {"crate", PropKind::Crate}});
  return {kind, ReadPose(fields)};
}

DecorationData ReadDecoration(const Fields& fields) {
  fields.OnlyKnown({"kind", "position", "yaw", "size", "pitch"});
  const auto kind = fields.OneOf<DecorationKind>("kind", {{"ramp", DecorationKind::Ramp},
                                                          {"kerb", DecorationKind::Kerb},
                                                          {"tree", DecorationKind::Tree},
                                                          {"lamp", DecorationKind::Lamp},
                                                          {"building", DecorationKind::Building},
                                                          {"paint", DecorationKind::Paint}});
  // Pitch is a known field for every kind, so OnlyKnown lets it through and this check refuses it
  // on anything but a ramp. A ramp must give one, from 1 to 30 degrees.
  if (kind != DecorationKind::Ramp && fields.Has("pitch"))
    fields.Fail(fields.Path("pitch"), "no pitch: only a ramp has one");
  DecorationData data{kind, ReadPose(fields), ReadSize(fields)};
  if (kind == DecorationKind::Ramp) data.pitch = fields.Number("pitch", 1, 30);
  return data;
}

// Size has two numbers here, width and length, as a bay has no height. The hold time must be
// given; the struct's default does not stand in for it.
ParkingTargetData ReadTarget(const Fields& fields) {
  fields.OnlyKnown({"position", "yaw", "size", "hold"});
  const auto size = fields.Numbers("size", 2, true);
  return {ReadPose(fields), {size[0], size[1]}, fields.Number("hold", 0.5f, 10)};
}

}  // namespace

// The file name serves only for messages and data.file, so text from any source can be parsed.
LevelData ParseLevel(const std::string& file, const std::string& text) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    // A syntax error, or a number too large for any JSON number (out_of_range).
    throw LevelFileError(file + ": not valid JSON: " + error.what());
  }
  // The views below refer into document, which therefore has to stay alive and unchanged until the
  // level is filled.
  const Fields level(file, document, "");
  level.OnlyKnown({"title", "minutes", "spawn", "target", "obstacles", "props", "decoration"});
  LevelData data;
  data.file = file;
  data.title = level.String("title");
  data.minutes = level.Integer("minutes", 1, 30);
  const Fields spawn(file, level.Get("spawn"), "spawn");
  spawn.OnlyKnown({"position", "yaw"});
  data.spawn = ReadPose(spawn);
  data.target = ReadTarget(Fields(file, level.Get("target"), "target"));
  // Obstacles are the one required list; a level without any must say so with an empty array.
  data.obstacles = ReadList<ObstacleData>(level, "obstacles", false, ReadObstacle);
  data.props = ReadList<PropData>(level, "props", true, ReadProp);
  data.decoration = ReadList<DecorationData>(level, "decoration", true, ReadDecoration);
  return data;
}

LevelData ReadLevelFile(const std::filesystem::path& path) {
  // Binary mode passes the bytes to the parser unchanged on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelFileError(path.string() + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty, which ParseLevel then reports as invalid JSON.
  text << in.rdbuf();
  return ParseLevel(path.string(), text.str());
}

}  // namespace content
