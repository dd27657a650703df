// The car catalogue's assets: both folders in the same order, and every template built
// the way the catalogue, the stats display and the car appearance component read it.
#include "content/cars/Cars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/EngineSound.h"
#include "kits/vehicle/UpgradeLoader.h"
#include "src/core/CarData.h"
#include "src/menu/tuning/CarLoad.h"

namespace {

using Korvane::Menu::CarData;

// Registers the catalogue anew for each test. The pointers in both lists come from the asset
// registry, so they are used only between SetUp and the Clear in TearDown.
class CarsContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assets left by an earlier test would otherwise turn up in the lists beside the cars
    // registered here.
    engine::Assets::Clear();
    content::RegisterCars();
    data = engine::Assets::LoadAll<CarData>(content::kCarsDataFolder);
    prefabs = engine::Assets::LoadAll<engine::Template>(content::kCarsPrefabFolder);
  }
  void TearDown() override { engine::Assets::Clear(); }

  std::vector<CarData*> data;
  std::vector<engine::Template*> prefabs;
};

TEST_F(CarsContentTest, BothFoldersYieldTheSameCarsInTheSameOrder) {
  // The sizes are asserted before the loop because it indexes both lists with the same `i`.
  ASSERT_GE(data.size(), 6u);
  ASSERT_EQ(prefabs.size(), data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(data[i]->Name(), "Car" + std::to_string(i));
    // Compares pointers: the data must refer to the very template the prefab folder yields at that
    // index, not to an equal copy.
    EXPECT_EQ(data[i]->Prefab, prefabs[i]);
    EXPECT_EQ(prefabs[i]->Root().Name(), data[i]->Name());
  }
}

TEST_F(CarsContentTest, PricesRiseFromAFreeFirstCarAndStatsDiffer) {
  ASSERT_FALSE(data.empty());
  EXPECT_EQ(data[0]->Price, 0);
  // Each car is compared with the one before it. As the comparisons are strict, a tie fails too,
  // and a rise at each step means that no two cars share a price, top speed, engine power or mass.
  for (size_t i = 1; i < data.size(); ++i) {
    SCOPED_TRACE(data[i]->Name());
    const auto* before = data[i - 1]->Prefab->Root().GetComponent<vehicle::CarController>();
    const auto* now = data[i]->Prefab->Root().GetComponent<vehicle::CarController>();
    EXPECT_GT(data[i]->Price, data[i - 1]->Price);
    EXPECT_GT(now->topSpeed, before->topSpeed);
    EXPECT_GT(now->enginePower, before->enginePower);
    EXPECT_GT(data[i]->Prefab->Root().GetComponent<engine::Rigidbody>()->mass,
              data[i - 1]->Prefab->Root().GetComponent<engine::Rigidbody>()->mass);
  }
}

// The parts are checked by their position among the children, because code that picks a part by
// index breaks when one is inserted or moved. The counts are asserted first, so that the indexing
// below them stays within bounds.
TEST_F(CarsContentTest, EveryTemplateHasTheCarLayout) {
  for (const engine::Template* prefab : prefabs) {
    const engine::SceneObject& car = prefab->Root();
    SCOPED_TRACE(car.Name());
    EXPECT_EQ(car.Tag(), "Player");
    EXPECT_NE(car.GetComponent<vehicle::CarController>(), nullptr);
    EXPECT_NE(car.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(car.GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(car.GetComponent<vehicle::EngineSound>(), nullptr);

    ASSERT_GE(car.Children().size(), 2u);
    // Child 0 of the car is the body, child 1 the wheels. Within the body, child 0 carries the
    // paint, 2 another mesh and 3 a projector.
    const engine::SceneObject& body = *car.Children()[0];
    ASSERT_GE(body.Children().size(), 4u);
    const auto* paint = body.Children()[0]->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(paint, nullptr);
    EXPECT_FALSE(paint->materials.empty());
    EXPECT_NE(body.Children()[2]->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(body.Children()[3]->GetComponent<engine::Projector>(), nullptr);

    const engine::SceneObject& wheels = *car.Children()[1];
    ASSERT_EQ(wheels.Children().size(), 4u);
    for (const auto& wheel : wheels.Children()) {
      SCOPED_TRACE(wheel->Name());
      const auto& parts = wheel->Children();
      // A wheel holds one part before the rims and one after them, hence the + 2. Rim n is
      // therefore child n + 1: Rim0 at index 1, Rim1 at index 2.
      ASSERT_EQ(parts.size(), static_cast<size_t>(content::kRimCount + 2));
      // The parts around the rims must show whichever rim is chosen; whether a rim itself is
      // active is not tested.
      EXPECT_TRUE(parts.front()->ActiveSelf());
      EXPECT_TRUE(parts.back()->ActiveSelf());
      for (int rim = 0; rim < content::kRimCount; ++rim) {
        EXPECT_EQ(parts[rim + 1]->Name(), "Rim" + std::to_string(rim));
        EXPECT_NE(parts[rim + 1]->GetComponent<engine::MeshRenderer>(), nullptr);
      }
    }
  }
}

TEST_F(CarsContentTest, EveryTemplateKnowsItsIndexAndRisingUpgradeTables) {
  for (size_t i = 0; i < prefabs.size(); ++i) {
    const engine::SceneObject& car = prefabs[i]->Root();
    SCOPED_TRACE(car.Name());
    const auto* look = car.GetComponent<CarLoad>();
    ASSERT_NE(look, nullptr);
    // The index stored in the template must match its place in the folder, as the saved choice of
    // a car is such an index.
    EXPECT_EQ(look->Index(), static_cast<int>(i));
    const auto* upgrades = car.GetComponent<vehicle::UpgradeLoader>();
    ASSERT_NE(upgrades, nullptr);
    const auto* controller = car.GetComponent<vehicle::CarController>();
    // Level 0 is the car as the garage shows it.
    const std::pair<const std::vector<float>*, float> tables[] = {
        {&upgrades->enginePowerLevels, controller->enginePower},
        {&upgrades->topSpeedLevels, controller->topSpeed},
        {&upgrades->brakePowerLevels, controller->brakePower}};
    // Ten entries stand for levels 0 to 9. The first equals the controller's own value, so a car
    // without upgrades drives as built, and each further level must be strictly better than the
    // last.
    for (const auto& [table, base] : tables) {
      ASSERT_EQ(table->size(), 10u);
      EXPECT_FLOAT_EQ(table->front(), base);
      for (size_t level = 1; level < table->size(); ++level)
        EXPECT_GT((*table)[level], (*table)[level - 1]);
    }
  }
}

TEST_F(CarsContentTest, CarsDifferInPaintAndRimsDifferFromEachOther) {
  std::vector<engine::Color> paints;
  for (const engine::Template* prefab : prefabs) {
    const engine::Color paint = prefab->Root()
                                    .Find("Body/BodyRenderer")
                                    ->GetComponent<engine::MeshRenderer>()
                                    ->GetMaterial()
                                    .color;
    // Each paint is compared with those of the cars before it, so each pair is checked once; the
    // first car has nothing to compare with.
    for (const engine::Color& other : paints) EXPECT_NE(paint, other);
    paints.push_back(paint);
  }
  // Every rim is a mesh of its own, and no two share both their shape and their finish.
  const engine::SceneObject& wheel = *prefabs[0]->Root().Find("Wheels/WheelFL");
  // `b` starts after `a`, so no rim meets itself and no pair comes up twice. The + 1 in the child
  // indices skips the part in front of the rims. One wheel of the first car stands for the rest.
  for (int a = 0; a < content::kRimCount; ++a)
    for (int b = a + 1; b < content::kRimCount; ++b) {
      const auto* first = wheel.Children()[a + 1]->GetComponent<engine::MeshRenderer>();
      const auto* second = wheel.Children()[b + 1]->GetComponent<engine::MeshRenderer>();
      ASSERT_EQ(first->shape, engine::MeshShape::Custom);
      ASSERT_NE(first->mesh, nullptr);
      // The number of triangle entries stands in for the shape. Two different meshes with equal
      // counts pass as the same shape here, and then their finish has to differ.
      const bool sameShape = first->mesh->triangles.size() == second->mesh->triangles.size();
      // The finish is the colour of the first two materials; a difference in either one is enough.
      const bool sameFinish = first->materials[0].color == second->materials[0].color &&
                              first->materials[1].color == second->materials[1].color;
      EXPECT_FALSE(sameShape && sameFinish) << "Rim" << a << " and Rim" << b;
    }
}

// Six body styles: each car its own body mesh, apart from every other in length, width or
// height by a hand's width at least; its shell and its wheels follow that body.
TEST_F(CarsContentTest, EveryCarHasABodyOfItsOwnThatItsShellAndWheelsFollow) {
  // Bounds and mesh names of the cars already visited, added together at the end of each
  // comparison so that one index fits both lists.
  std::vector<engine::MeshBounds> bodies;
  std::vector<std::string> names;
  for (const engine::Template* prefab : prefabs) {
    const engine::SceneObject& car = prefab->Root();
    SCOPED_TRACE(car.Name());
    const auto* body = car.Find("Body/BodyRenderer")->GetComponent<engine::MeshRenderer>();
    const auto* glass = car.Find("Body/Glass")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(body->mesh, nullptr);
    const engine::MeshBounds lower = body->LocalBounds();
    const engine::Vec3 glassAt = car.Find("Body/Glass")->GetTransform().LocalPosition();
    const engine::MeshBounds greenhouse = glass->LocalBounds();
    // The glass has its own origin, so its place is added to its top to get the roof in the body's
    // coordinates: glass placed at 0.8 with a top at 0.5 gives a roof at 1.3.
    const float roof = glassAt.y + greenhouse.max.y;
    // Width and length are spans of the lower body, but the height is the roof measured from the
    // origin, since the lower body ends below the glass.
    const engine::Vec3 extent{lower.max.x - lower.min.x, roof, lower.max.z - lower.min.z};
    for (size_t other = 0; other < bodies.size(); ++other) {
      const engine::MeshBounds& b = bodies[other];
      const engine::Vec3 otherExtent{b.max.x - b.min.x, b.max.y, b.max.z - b.min.z};
      const engine::Vec3 apart = glm::abs(extent - otherExtent);
      // One clearly different dimension is enough: differences of 0.02, 0.15 and 0.03 pass because
      // the largest exceeds 0.1.
      EXPECT_GT(std::max({apart.x, apart.y, apart.z}), 0.1f) << "as large as " << names[other];
      EXPECT_NE(body->mesh->name, names[other]);
    }
    // Stored with the roof in place of the lower body's top, so that `b.max.y` above compares roof
    // with roof.
    bodies.push_back({lower.min, {lower.max.x, roof, lower.max.z}});
    names.push_back(body->mesh->name);

    // The shell's first box is the body's footprint; the greenhouse's box reaches the roof.
    const auto shells = car.GetComponents<engine::BoxCollider>();
    // Two boxes exactly, and in this order: the checks below read the footprint from the first and
    // the roof from the second.
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_NEAR(shells[0]->size.x, extent.x, 0.05f);
    EXPECT_NEAR(shells[0]->size.z, extent.z, 0.05f);
    // Centre plus half the height is the top of the box, which must meet the roof within 0.05.
    EXPECT_NEAR(shells[1]->center.y + shells[1]->size.y / 2, roof, 0.05f);
    // Each wheel stands under the body, inside its outline, and clears its arch.
    for (const auto& wheel : car.Find("Wheels")->Children()) {
      SCOPED_TRACE(wheel->Name());
      const engine::Vec3 at = wheel->GetTransform().LocalPosition();
      const auto* tyre = wheel->Children().front()->GetComponent<engine::MeshRenderer>();
      // The tyre's height is its diameter. A hub exactly one radius up puts the bottom of the tyre
      // at y = 0.
      const float radius = tyre->size.y / 2;
      EXPECT_NEAR(at.y, radius, 1e-4f) << "on the ground";
      // abs() lets one check serve both sides. For a body 1.8 wide, a hub at 0.8 with a tyre 0.2
      // wide reaches 0.9, within the 0.91 allowed.
      EXPECT_LE(std::abs(at.x) + tyre->size.x / 2, extent.x / 2 + 0.01f);
      // Lengthwise the tyre reaches a full radius past its hub. On a body 4.2 long, a hub at 1.3
      // with radius 0.35 ends at 1.65, inside the 2.1 of half the length.
      EXPECT_LT(std::abs(at.z) + radius, extent.z / 2);
    }
  }
}

}  // namespace
