// The parking sensors' rear label: a car held still, a wall behind it moved between frames.
#include "kits/vehicle/ParkingSensors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/cars/CarTemplate.h"
#include "engine/core/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"

namespace test {
namespace {

class ParkingSensorsTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Load("Sensors", [&](engine::Scene& scene) {
      engine::SceneObject& root = scene.CreateRoot("PlayerCar");
      content::BuildCar(root, content::kCarSpecs[0], 0);
      root.GetComponent<engine::Rigidbody>()->isKinematic = true;
      const auto* shell = root.GetComponent<engine::BoxCollider>();
      rear = shell->center.z - shell->size.z / 2;
      wall = &scene.CreateRoot("Wall");
      wall->AddComponent<engine::BoxCollider>(engine::Vec3{6, 2, 0.5f});
      sensors = &scene.CreateRoot("Sensors").AddComponent<vehicle::ParkingSensors>();
      label = &scene.CreateRoot("RearLabel").AddComponent<engine::Label>();
      sensors->rear.label = label;
    });
  }
  // The wall's near face `gap` metres behind the rear bumper, then one frame.
  void WallAt(float gap) {
    wall->GetTransform().SetPosition({0, 1, rear - gap - 0.25f});
    Frames(1);
  }

  float rear = 0;
  engine::SceneObject* wall = nullptr;
  vehicle::ParkingSensors* sensors = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(ParkingSensorsTest, TheLabelReadsEachGapInTenths) {
  // Small steps that stay within one reading, then ones that cross into the next.
  for (const float gap : {1.23f, 1.21f, 1.26f, 1.14f, 0.96f, 0.33f, 2.04f}) {
    WallAt(gap);
    ASSERT_TRUE(sensors->RearGap()) << gap;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f m", static_cast<double>(*sensors->RearGap()));
    EXPECT_EQ(label->text, expected) << gap;
    EXPECT_NEAR(*sensors->RearGap(), gap, 0.05f);
  }
}

TEST_F(ParkingSensorsTest, TheLabelIsWrittenAgainWhenSomethingElseChangedIt) {
  WallAt(1.0f);
  const std::string reading = label->text;
  ASSERT_FALSE(reading.empty());
  label->text = "";
  Frames(1);
  EXPECT_EQ(label->text, reading) << "the same gap, but the label no longer shows it";
}

}  // namespace
}  // namespace test
