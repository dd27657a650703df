// The levels' parked cars: cars of the catalogue's body styles in several colours, each
// within the footprint its level file gives it, its shell following its body.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/cars/BodyStyles.h"
#include "content/city/CareerLevels.h"
#include "content/city/LevelBuilder.h"
#include "core/SpineFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"

namespace {

class ParkedCarsTest : public test::SpineFixture {};

TEST_F(ParkedCarsTest, ParkedCarsShowTheBodyStylesInSeveralColoursWithinTheirFootprints) {
  // All the levels go into one scene, so object names carry the level number to stay distinct.
  engine::Scene& scene = Load("Levels", [](engine::Scene& scene) {
    engine::SceneObject& levels = scene.CreateRoot("Levels");
    // Incremented before use, so the first level is built as number 1, which is what the name
    // prefix below expects.
    int number = 0;
    for (const content::LevelData& level : content::CareerLevels())
      content::BuildLevel(levels, level, ++number);
  });
  // Sets keep one entry per distinct value, so their sizes count the different bodies and paints
  // however many cars share them.
  std::set<std::string> bodies;
  std::set<std::tuple<float, float, float>> paints;
  int parked = 0;
  for (int number = 1; number <= 20; ++number) {
    const content::LevelData& level = content::CareerLevels()[number - 1];
    const std::string prefix = "Level" + std::to_string(number) + "ParkedCar";
    int index = 0;
    for (const content::ObstacleData& obstacle : level.obstacles) {
      if (obstacle.kind != content::ObstacleKind::ParkedCar) continue;
      // The index moves on only for parked cars. With a parked car, another obstacle and a second
      // parked car in level 3, the names are Level3ParkedCar1 and Level3ParkedCar2.
      const std::string name = prefix + std::to_string(++index);
      SCOPED_TRACE(name);
      const engine::SceneObject* car = scene.Find(name);
      ASSERT_NE(car, nullptr);
      ++parked;
      const auto* body = scene.Find(name + "BodyRenderer")->GetComponent<engine::MeshRenderer>();
      ASSERT_NE(body->mesh, nullptr);
      bodies.insert(body->mesh->name);
      const engine::Color paint = body->GetMaterial().color;
      // Alpha is left out, so two paints that differ only in transparency count as one.
      paints.insert({paint.r, paint.g, paint.b});
      const auto shells = car->GetComponents<engine::BoxCollider>();
      // The count is asserted first because the checks below index the list.
      ASSERT_EQ(shells.size(), 2u);
      // The small allowance absorbs float rounding, so a shell exactly as wide as its footprint
      // passes.
      EXPECT_LE(shells[0]->size.x, obstacle.size.x + 1e-4f);
      EXPECT_LE(shells[0]->size.z, obstacle.size.z + 1e-4f);
      // The lower bound keeps a tiny car from passing as "within the footprint": in a bay 5 long,
      // the shell must be longer than 4 and at most 5.
      EXPECT_GT(shells[0]->size.z, obstacle.size.z * 0.8f) << "about as long as its bay";
    }
  }
  EXPECT_GT(parked, 20);
  EXPECT_EQ(bodies.size(), content::kBodyShapes.size()) << "every body style stands somewhere";
  EXPECT_GE(paints.size(), 4u);
}

}  // namespace
