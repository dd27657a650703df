/*
 * Checks that each mesh renderer owns its materials, also when copied out of a template, and that
 * its description gives the mesh's name and scaled bounds. The ownership tests recolour one object
 * and then read the others, because shared material data would show up only there. The description
 * test loads no scene: it builds renderers directly and compares the JSON they write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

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
    // A second slot shows whether the whole list is copied, not just the material given to the
    // constructor.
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
  // The template's own object must keep its paint too, or cars made from it later would come out
  // blue.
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
  // GetMaterial gives a reference into the renderer, so this write sticks. Both materials have the
  // same name and values, so sharing by either would change the other's alpha as well.
  glass->GetMaterial().color.a = 0;
  EXPECT_EQ(glass->GetMaterial().color.a, 0);
  EXPECT_EQ(other->GetMaterial().color.a, 0.5f);
}

// What the scene dump shows of a renderer: its mesh's name and the box it fills in its
// object's local units, its size applied.
TEST_F(MeshRendererTest, DescribesItsMeshByNameAndLocalBounds) {
  auto wedge = std::make_shared<engine::Mesh>();
  wedge->name = "Wedge";
  // Unscaled, the bounds run from (-1, 0, -4) to (3, 0.5, 2); times the size (2, 2, 0.5) that is
  // (-2, 0, -2) to (6, 1, 1). An off-centre mesh stays off-centre.
  wedge->triangles.push_back({{engine::Vec3{-1, 0, 2}, {3, 0, 2}, {0, 0.5f, -4}}, {0, 1, 0}, 0});
  struct Case {
    MeshRenderer renderer;
    nlohmann::json mesh;
  };
  // The built-in shapes are centred, so a box 2 wide spans -1 to 1. The plane is flat whatever its
  // height: 0.01 would otherwise show as 0.005, far beyond the tolerance.
  const Case cases[] = {
      {{MeshShape::Box, {2, 1, 4}, kPaint},
       {{"name", "box"}, {"bounds", {{-1, -0.5, -2}, {1, 0.5, 2}}}}},
      {{MeshShape::Wheel, {0.2f, 0.6f, 0.6f}, kPaint},
       {{"name", "wheel"}, {"bounds", {{-0.1, -0.3, -0.3}, {0.1, 0.3, 0.3}}}}},
      {{MeshShape::Plane, {10, 0.01f, 6}, kPaint},
       {{"name", "plane"}, {"bounds", {{-5, 0, -3}, {5, 0, 3}}}}},
      {{wedge, {2, 2, 0.5f}, {kPaint}}, {{"name", "Wedge"}, {"bounds", {{-2, 0, -2}, {6, 1, 1}}}}},
  };
  for (const Case& c : cases) {
    nlohmann::json out;
    c.renderer.Describe(out);
    // Ends the test if the entry is absent; indexing would insert a null, and reading a number
    // from that throws.
    ASSERT_TRUE(out.contains("mesh"));
    EXPECT_EQ(out["mesh"]["name"], c.mesh["name"]);
    for (int corner = 0; corner < 2; ++corner)
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(out["mesh"]["bounds"][corner][axis].get<double>(),
                    c.mesh["bounds"][corner][axis].get<double>(), 1e-5)
            << c.mesh["name"] << " corner " << corner << " axis " << axis;
  }
}

}  // namespace
}  // namespace test
