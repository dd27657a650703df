#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/core/SceneFixture.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Projector.h"

namespace test {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;

class MeshRendererTest : public SceneFixture {};

const Material kPaint{"Paint", {0.8f, 0.1f, 0.1f, 1}};

TEST_F(MeshRendererTest, CopiesOfOneTemplateEachOwnTheirMaterials) {
  engine::Template car("Car", [](engine::SceneObject& root) {
    auto& body = root.AddChild("Body").AddComponent<MeshRenderer>(MeshShape::Box,
                                                                  engine::Vec3(2, 1, 4), kPaint);
    body.materials.push_back({"Trim", {0.2f, 0.2f, 0.2f, 1}});
    root.AddComponent<engine::Projector>(engine::Vec2(2, 4), kPaint);
  });
  Load("Garage", [](engine::Scene&) {});
  auto& first = engine::Instantiate(car);
  auto& second = engine::Instantiate(car);
  auto* firstBody = first.Find("Body")->GetComponent<MeshRenderer>();
  auto* secondBody = second.Find("Body")->GetComponent<MeshRenderer>();

  const Color blue{0.1f, 0.2f, 0.9f, 1};
  for (Material& material : firstBody->materials) material.color = blue;
  first.GetComponent<engine::Projector>()->material.color = blue;

  EXPECT_EQ(firstBody->materials[1].color, blue);
  EXPECT_EQ(secondBody->GetMaterial().color, kPaint.color);
  EXPECT_EQ(secondBody->materials[1].color, (Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(second.GetComponent<engine::Projector>()->material.color, kPaint.color);
  const auto* original = car.Root().Find("Body")->GetComponent<MeshRenderer>();
  EXPECT_EQ(original->GetMaterial().color, kPaint.color);
}

TEST_F(MeshRendererTest, AlphaIsKeptPerRenderer) {
  MeshRenderer* glass = nullptr;
  MeshRenderer* other = nullptr;
  Load("Glass", [&](engine::Scene& scene) {
    glass = &scene.CreateRoot("Glass").AddComponent<MeshRenderer>(
        MeshShape::Box, engine::Vec3(1), Material{"Glass", {0, 0, 0, 0.5f}});
    other = &scene.CreateRoot("Other").AddComponent<MeshRenderer>(
        MeshShape::Box, engine::Vec3(1), Material{"Glass", {0, 0, 0, 0.5f}});
  });
  glass->GetMaterial().color.a = 0;
  EXPECT_EQ(glass->GetMaterial().color.a, 0);
  EXPECT_EQ(other->GetMaterial().color.a, 0.5f);
}

}  // namespace
}  // namespace test
