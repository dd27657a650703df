// The level files: each of the twenty reads and makes a level a person can play, and a
// broken file is refused with a message that names the file, the field and what it needs.
#include "content/city/LevelFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/cars/Cars.h"
#include "content/city/CareerLevels.h"

namespace {

using content::LevelData;
using content::LevelFileError;
using nlohmann::json;

// A valid level that the tests below read as it is or spoil one field at a time. They reach into
// it by index: obstacle 0 is the cone, which leaves out its yaw on purpose, obstacle 1 is the
// wall, and the one decoration is a ramp because it needs a pitch. Reordering or dropping entries
// breaks those cases.
const char* kGood = R"({
  "title": "Test",
  "minutes": 2,
  "spawn": {"position": [0, -10], "yaw": 0},
  "target": {"position": [0, 8], "yaw": 90, "size": [3.5, 6.5], "hold": 2},
  "obstacles": [
    {"kind": "cone", "position": [3, 0], "size": [0.4, 0.7, 0.4]},
    {"kind": "wall", "position": [0, 14], "yaw": 90, "size": [0.3, 1.2, 12]}
  ],
  "props": [{"kind": "bin", "position": [5, 5]}],
  "decoration": [{"kind": "ramp", "position": [0, 0], "size": [4, 0.3, 5], "pitch": 8}]
})";

// Gives the message of the refusal, or "no error" when the text is accepted, so a failed
// comparison reads clearly. An exception of another type is not caught here and fails the test by
// itself.
std::string ErrorOf(const std::string& text) {
  try {
    content::ParseLevel("bad.json", text);
  } catch (const LevelFileError& error) {
    return error.what();
  }
  return "no error";
}

TEST(LevelFile, ReadsEveryField) {
  const LevelData level = content::ParseLevel("good.json", kGood);
  EXPECT_EQ(level.file, "good.json");
  EXPECT_EQ(level.minutes, 2);
  // The second number of a ground position is z, not height, although it is held in the vector's
  // y.
  EXPECT_EQ(level.spawn.position, engine::Vec2(0, -10));
  EXPECT_EQ(level.target.pose.yaw, 90);
  EXPECT_EQ(level.target.size, engine::Vec2(3.5f, 6.5f));
  EXPECT_EQ(level.target.holdSeconds, 2);
  // The count is asserted, not just expected, because the next lines index into the list.
  ASSERT_EQ(level.obstacles.size(), 2u);
  EXPECT_EQ(level.obstacles[0].kind, content::ObstacleKind::Cone);
  EXPECT_EQ(level.obstacles[0].pose.yaw, 0) << "yaw may be left out";
  EXPECT_EQ(level.obstacles[1].size, engine::Vec3(0.3f, 1.2f, 12));
  ASSERT_EQ(level.props.size(), 1u);
  EXPECT_EQ(level.props[0].kind, content::PropKind::Bin);
  ASSERT_EQ(level.decoration.size(), 1u);
  EXPECT_EQ(level.decoration[0].pitch, 8);
}

TEST(LevelFile, BadFieldsAreNamedWithWhatTheyNeed) {
  const struct {
    // Edits a parsed copy of the good level so that one thing in it is wrong.
    std::function<void(json&)> spoil;
    // Compared in full, so a change to the reader's wording or to its list of known fields has to
    // be made here as well.
    const char* message;
  } cases[] = {
      {[](json& l) { l.erase("minutes"); },
       "bad.json: field \"minutes\": expected a value, but the field is missing"},
      {[](json& l) { l["minutes"] = "two"; },
       "bad.json: field \"minutes\": expected a whole number from 1 to 30"},
      {[](json& l) { l["minutes"] = 0; },
       "bad.json: field \"minutes\": expected a whole number from 1 to 30"},
      {[](json& l) { l["spawn"]["position"] = {1}; },
       "bad.json: field \"spawn.position\": expected an array of 2 numbers"},
      {[](json& l) {
         // The count is right and the first number is fine; the -1 alone must be enough for a
         // refusal.
         l["target"]["size"] = {3, -1};
       },
       "bad.json: field \"target.size\": expected an array of 2 numbers above 0"},
      {[](json& l) { l["target"].erase("hold"); },
       "bad.json: field \"target.hold\": expected a value, but the field is missing"},
      {[](json& l) {
         l["obstacles"][1]["size"] = {1, 2};
       },
       "bad.json: field \"obstacles[1].size\": expected an array of 3 numbers above 0"},
      // Found by fuzzing: a size beyond a float's range read as infinity.
      {[](json& l) {
         // 1e39 is an ordinary number for a double, but the largest float is about 3.4e38, so it
         // has to be refused before it is narrowed.
         l["obstacles"][1]["size"] = {1e39, 1, 1};
       },
       "bad.json: field \"obstacles[1].size\": expected an array of 3 numbers above 0, each "
       "within a 32-bit float's range"},
      {[](json& l) { l["obstacles"][0]["kind"] = "tree"; },
       "bad.json: field \"obstacles[0].kind\": expected one of cone, barrier, parked-car, wall, "
       "not \"tree\""},
      {[](json& l) { l["obstacles"][0]["colour"] = "red"; },
       "bad.json: field \"obstacles[0].colour\" is not a known field (known: kind, position, "
       "yaw, size)"},
      {[](json& l) { l["obstacles"] = json::object(); },
       "bad.json: field \"obstacles\": expected an array"},
      {[](json& l) { l["props"][0] = 5; }, "bad.json: field \"props[0]\": expected an object"},
      {[](json& l) { l["decoration"][0]["kind"] = "tree"; },
       "bad.json: field \"decoration[0].pitch\": expected no pitch: only a ramp has one"},
      {[](json& l) { l["decoration"][0].erase("pitch"); },
       "bad.json: field \"decoration[0].pitch\": expected a value, but the field is missing"},
      {[](json& l) {
         l["spawn"]["position"] = {900, 0};
       },
       "bad.json: field \"spawn.position\": expected coordinates from -500 to 500"},
      {[](json& l) { l["target"]["yaw"] = true; },
       "bad.json: field \"target.yaw\": expected a number from -360 to 360"},
  };
  for (const auto& c : cases) {
    // Parsed afresh for each case, so one case's damage doesn't carry over into the next.
    json level = json::parse(kGood);
    c.spoil(level);
    // Written back to text first, so the case passes through the same entry point as a real file.
    EXPECT_EQ(ErrorOf(level.dump()), c.message);
  }
}

TEST(LevelFile, TextThatIsNotJsonIsRefusedWithWhere) {
  const std::string error = ErrorOf("{\"title\": \"x\",\n \"minutes\": }");
  // Searching backwards from position 0 can match just at the start, so this checks that the
  // message begins with the prefix. The rest is left open because it comes from the JSON library.
  EXPECT_EQ(error.rfind("bad.json: not valid JSON: ", 0), 0u) << error;
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// Found by fuzzing: a number beyond what JSON numbers hold escaped as another exception.
TEST(LevelFile, ANumberTooLargeToReadIsRefusedWithTheFile) {
  // The largest double is about 1.8e308, so the text is well-formed JSON that still can't be held
  // as a number.
  const std::string error = ErrorOf(R"({"title": "x", "minutes": 1e400})");
  EXPECT_EQ(error.rfind("bad.json: not valid JSON: ", 0), 0u) << error;
}

// The format's reference shows a whole level; it must be one the reader takes as it stands.
TEST(LevelFile, TheFormatsCompleteExampleReads) {
  std::ifstream in(std::string(PG_SOURCE_DIR) + "/docs/level-format.md");
  const std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t start = doc.find("```json\n");
  ASSERT_NE(start, std::string::npos) << "docs/level-format.md has no JSON example";
  // The opening fence with its line break is 8 characters long. With a fence at 100 and the
  // closing one at 600, the example starts at 108 and is 600 - 100 - 8 = 492 characters long.
  const std::size_t end = doc.find("```", start + 8);
  const LevelData level = content::ParseLevel("example", doc.substr(start + 8, end - start - 8));
  EXPECT_EQ(level.title, "Between the cones");
  EXPECT_EQ(level.obstacles.size(), 6u);
  EXPECT_EQ(level.props.size(), 1u);
  EXPECT_EQ(level.decoration.size(), 3u);
}

TEST(LevelFile, AFileOnDiskIsNamedByItsPath) {
  const auto folder = std::filesystem::temp_directory_path() / "level_file_test";
  std::filesystem::create_directories(folder);
  const auto path = folder / "level99.json";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the file is read. With just a title in it, the first field reported missing is "minutes".
  std::ofstream(path) << R"({"title": "x"})";
  try {
    content::ReadLevelFile(path);
    // Without this line a reader that accepted the file would let the test pass, as no check would
    // have run.
    ADD_FAILURE() << "no error";
  } catch (const LevelFileError& error) {
    EXPECT_EQ(error.what(),
              path.string() + ": field \"minutes\": expected a value, but the field is missing");
  }
  // A file that can't be opened must raise the same type as a bad one, so callers need a single
  // handler.
  EXPECT_THROW(content::ReadLevelFile(folder / "missing.json"), LevelFileError);
  std::filesystem::remove_all(folder);
}

// The game's own levels, as the program carries them.
class CareerLevelsTest : public ::testing::Test {
 protected:
  // Upper bounds in metres, used for all the room checks below. The catalogue is measured against
  // them first, so a bigger car added later fails there and these have to be raised.
  static constexpr float kLongest = 4.8f, kWidest = 1.95f;  // the biggest car
  // Yaws are in degrees and the sizes are half extents: x across the rectangle, y along its
  // heading.
  static bool Overlaps(engine::Vec2 centreA, float yawA, engine::Vec2 halfA, engine::Vec2 centreB,
                       float yawB, engine::Vec2 halfB);
};

// Separating axes of two rectangles on the ground.
bool CareerLevelsTest::Overlaps(engine::Vec2 centreA, float yawA, engine::Vec2 halfA,
                                engine::Vec2 centreB, float yawB, engine::Vec2 halfB) {
  // Gives the rectangle's sideways and forward directions, in that order, to match x and y of the
  // half extents. Yaw 0 gives (1, 0) and (0, 1), heading along z; yaw 90 gives (0, -1) and (1, 0),
  // so a wall 12 long at yaw 90 runs along x.
  auto axes = [](float yaw) {
    const float r = glm::radians(yaw);
    return std::array<engine::Vec2, 2>{engine::Vec2{std::cos(r), -std::sin(r)},
                                       engine::Vec2{std::sin(r), std::cos(r)}};
  };
  const auto a = axes(yawA), b = axes(yawB);
  const engine::Vec2 d = centreB - centreA;
  // For two rectangles the directions of their sides are enough: if they are apart, a gap shows
  // along at least one of these four.
  for (const auto& axis : {a[0], a[1], b[0], b[1]}) {
    // Half the length of the rectangle's shadow on the axis. Half extents of 0.15 and 5 give 0.15
    // along the short side, but (0.15 + 5) * 0.707 = 3.64 on an axis turned by 45 degrees.
    const float ra =
        halfA.x * std::abs(glm::dot(a[0], axis)) + halfA.y * std::abs(glm::dot(a[1], axis));
    const float rb =
        halfB.x * std::abs(glm::dot(b[0], axis)) + halfB.y * std::abs(glm::dot(b[1], axis));
    // One gap settles it. Rectangles that just touch have a distance equal to the sum and count as
    // overlapping.
    if (std::abs(glm::dot(d, axis)) > ra + rb) return false;
  }
  return true;
}

TEST_F(CareerLevelsTest, TwentyLevelsReadInFileOrder) {
  const auto& levels = content::CareerLevels();
  ASSERT_EQ(levels.size(), 20u);
  EXPECT_EQ(levels.front().file, "level01.json");
  EXPECT_EQ(levels.back().file, "level20.json");
}

TEST_F(CareerLevelsTest, TheBiggestCarStartsClearAndFitsEveryBay) {
  float biggest = 0;
  float widest = 0;
  for (const auto& shape : content::kBodyShapes) {
    biggest = std::max(biggest, shape.length);
    widest = std::max(widest, shape.width);
  }
  // Asserted before any level is looked at, since the checks below mean nothing if a car is bigger
  // than the constants.
  ASSERT_LE(biggest, kLongest);
  ASSERT_LE(widest, kWidest);
  for (const LevelData& level : content::CareerLevels()) {
    SCOPED_TRACE(level.file);
    const auto& bay = level.target;
    // The spare width is for both sides together: a bay 3.5 wide leaves 3.5 - 1.95 = 1.55.
    EXPECT_GE(bay.size.x - kWidest, 0.4f) << "room beside the car";
    EXPECT_GE(bay.size.y - kLongest, 0.8f) << "room before and behind the car";
    // Half the car plus 0.2 m on every side, which makes 1.175 by 2.6, so a start right against an
    // obstacle fails as well.
    const engine::Vec2 car{kWidest / 2 + 0.2f, kLongest / 2 + 0.2f};
    for (const auto& obstacle : level.obstacles) {
      // The y of an obstacle's size is its height, so the footprint is taken from x and z.
      const engine::Vec2 half{obstacle.size.x / 2, obstacle.size.z / 2};
      EXPECT_FALSE(Overlaps(level.spawn.position, level.spawn.yaw, car, obstacle.pose.position,
                            obstacle.pose.yaw, half))
          << "the car starts in an obstacle at " << obstacle.pose.position.x << ", "
          << obstacle.pose.position.y;
      // The bay is tested at its full size, not the car's, so an obstacle may not even touch its
      // edge.
      EXPECT_FALSE(Overlaps(bay.pose.position, bay.pose.yaw, bay.size / 2.0f,
                            obstacle.pose.position, obstacle.pose.yaw, half))
          << "an obstacle stands in the bay at " << obstacle.pose.position.x << ", "
          << obstacle.pose.position.y;
    }
  }
}

// A car as wide as the widest, turning on the spot, finds a way from its spawn point to
// the middle of the bay between the obstacles: no level is walled off. (Ramps and kerbs
// are driven over.)
TEST_F(CareerLevelsTest, EveryBayCanBeReachedFromTheSpawnPoint) {
  // The clearance is 0.975 + 0.05 = 1.025, half the side of the square that stands for the car;
  // cells are 0.2 m apart.
  constexpr float kCell = 0.2f, kClearance = kWidest / 2 + 0.05f;
  for (const LevelData& level : content::CareerLevels()) {
    SCOPED_TRACE(level.file);
    // The search area starts as the spawn point and grows to 20 m around each obstacle, which
    // leaves room to drive round the outside. The bay is not added, so one beyond this area would
    // count as not reached.
    engine::Vec2 low = level.spawn.position, high = level.spawn.position;
    for (const auto& obstacle : level.obstacles) {
      low = glm::min(low, obstacle.pose.position - 20.0f);
      high = glm::max(high, obstacle.pose.position + 20.0f);
    }
    // One more than the whole cells that fit, because the cell at the low edge counts too: a width
    // of 10.1 gives 50 + 1 = 51 columns, the last of them at 10.0.
    const int columns = static_cast<int>((high.x - low.x) / kCell) + 1;
    const int rows = static_cast<int>((high.y - low.y) / kCell) + 1;
    auto centre = [&](int column, int row) {
      return low + engine::Vec2{static_cast<float>(column), static_cast<float>(row)} * kCell;
    };
    // The square is kept at yaw 0 whatever way the search is heading, so a point needs a single
    // test and not one per direction.
    auto blocked = [&](engine::Vec2 point) {
      for (const auto& obstacle : level.obstacles)
        if (Overlaps(point, 0, {kClearance, kClearance}, obstacle.pose.position, obstacle.pose.yaw,
                     {obstacle.size.x / 2, obstacle.size.z / 2}))
          return true;
      return false;
    };
    // The reverse of centre, rounded to the nearest cell: 1.25 from the low edge is 6.25 cells, so
    // column 6.
    auto cellOf = [&](engine::Vec2 point) {
      return std::pair<int, int>{static_cast<int>(std::round((point.x - low.x) / kCell)),
                                 static_cast<int>(std::round((point.y - low.y) / kCell))};
    };
    // One mark per cell, row after row: with 51 columns, column 3 of row 2 is entry 2 * 51 + 3 =
    // 105. Elements are char because the loop takes a reference to one, which a vector of bool
    // can't give as a bool&.
    std::vector<char> seen(static_cast<std::size_t>(columns * rows), 0);
    std::vector<std::pair<int, int>> todo{cellOf(level.spawn.position)};
    const auto goal = cellOf(level.target.pose.position);
    bool reached = false;
    while (!todo.empty() && !reached) {
      // Copied before pop_back, which destroys the entry. Taking from the back makes this a
      // depth-first search; the path may be long, but just whether one exists matters.
      const auto [column, row] = todo.back();
      todo.pop_back();
      // Neighbours are pushed without a check, so those outside the grid must be dropped here,
      // before the index is worked out.
      if (column < 0 || row < 0 || column >= columns || row >= rows) continue;
      char& mark = seen[static_cast<std::size_t>(row * columns + column)];
      // Skipping marked cells is what makes the search end. The start and the goal pass through
      // here too, so a spawn point or bay centre too close to an obstacle leaves the bay
      // unreached.
      if (mark || blocked(centre(column, row))) continue;
      mark = 1;
      reached = std::pair<int, int>{column, row} == goal;
      // Straight neighbours without diagonals, so the car can't slip between two blocked cells
      // that meet at a corner.
      todo.insert(todo.end(),
                  {{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}});
    }
    EXPECT_TRUE(reached) << "the bay is walled off";
  }
}

// Later levels never give a bigger bay or a shorter hold than the first.
TEST_F(CareerLevelsTest, LaterBaysAreNoEasierThanTheFirst) {
  const auto& levels = content::CareerLevels();
  const auto& first = levels.front().target;
  for (const LevelData& level : levels) {
    SCOPED_TRACE(level.file);
    // Areas are compared, not sides, so a later bay may be longer than the first if it is narrower
    // to match.
    EXPECT_LE(level.target.size.x * level.target.size.y, first.size.x * first.size.y);
    EXPECT_GE(level.target.holdSeconds, first.holdSeconds);
  }
  // The loop would pass if all the bays were alike; this asks that the last one is over a metre
  // narrower than the first.
  EXPECT_LT(levels.back().target.size.x, first.size.x - 1);
}

}  // namespace
