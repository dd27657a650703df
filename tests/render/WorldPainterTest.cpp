/*
 * Renders small 3D scenes and checks what reaches the picture: visibility, depth order, blending,
 * glow, shadow, particles and tyre dust. Each test passes Load a function that builds the scene,
 * may then change or advance it, and samples the surface from Draw. Shading alters a material's
 * brightness, so most checks use thresholds or compare two pictures instead of expecting an exact
 * colour. The default sky is black, which lets LitPixels count what the scene itself painted.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Projector.h"
#include "engine/graphics/ShadowCaster.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"

namespace test {
namespace {

using engine::MeshShape;
using engine::Vec3;

constexpr Color kSky{0.45f, 0.6f, 0.75f, 1};

// Supplies the builders that the tests call inside their Load functions. They are static because
// they work only on the scene handed to them.
class WorldPainterTest : public RenderFixture {
 protected:
  // A camera at `eye` looking at `target`, with a black sky unless told otherwise.
  static engine::Camera& AddCamera(engine::Scene& scene, Vec3 eye, Vec3 target,
                                   Color sky = {0, 0, 0, 1}) {
    auto& object = scene.CreateRoot("Camera");
    object.SetTag("MainCamera");
    // The position has to be set before LookAt, since the direction to the target is taken from
    // where the camera stands.
    object.GetTransform().SetPosition(eye);
    object.GetTransform().LookAt(target);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.background = sky;
    return camera;
  }
  static engine::MeshRenderer& AddMesh(engine::Scene& scene, const std::string& name,
                                       MeshShape shape, Vec3 at, Vec3 size, Color color) {
    auto& object = scene.CreateRoot(name);
    object.GetTransform().SetPosition(at);
    // The given colour becomes the first material. The renderer is returned so that a caller can
    // add more, as the wheel test does for its rim.
    return object.AddComponent<engine::MeshRenderer>(shape, size, engine::Material{name, color});
  }
  static Color Center(const Surface& surface) {
    return surface.Pixel(surface.Width() / 2, surface.Height() / 2);
  }
};

TEST_F(WorldPainterTest, WithoutACameraThePictureIsBlack) {
  Load("World", [](engine::Scene& scene) {
    // The box would be in plain view of a camera at the origin looking along +z, so a black
    // picture comes from the missing camera and not from an empty scene.
    AddMesh(scene, "Box", MeshShape::Box, {0, 0, 5}, {1, 1, 1}, kRed);
  });
  EXPECT_EQ(LitPixels(Draw()), 0);
}

TEST_F(WorldPainterTest, TheCameraShowsItsBackgroundWhereNothingIs) {
  Load("World", [](engine::Scene& scene) { AddCamera(scene, {0, 0, 0}, {0, 0, 1}, kSky); });
  EXPECT_TRUE(Near(Center(Draw()), kSky));
}

TEST_F(WorldPainterTest, EveryShapeInFrontOfTheCameraColoursTheCentreInItsMaterial) {
  for (const MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Cylinder,
                                MeshShape::Wheel, MeshShape::Cone}) {
    SCOPED_TRACE(static_cast<int>(shape));
    Load("World", [shape](engine::Scene& scene) {
      // The eye is raised by 0.3, so the view is slightly downward and not exactly level with the
      // shape's middle.
      AddCamera(scene, {0, 0.3f, -6}, {0, 0, 0});
      AddMesh(scene, "Shape", shape, {0, 0, 0}, {2, 2, 2}, kRed);
    });
    const Color center = Center(Draw());
    // Lit or in shade, it is red: some light, and no other channel.
    EXPECT_GT(center.r, 0.3f);
    // The two other channels are added, so even a small tint in both together breaks the limit.
    EXPECT_LT(center.g + center.b, 0.02f);
  }
}

TEST_F(WorldPainterTest, MeshesBehindTheCameraOrHiddenAreNotDrawn) {
  engine::Scene& scene = Load("World", [](engine::Scene& built) {
    AddCamera(built, {0, 0, 0}, {0, 0, 1});
    // The camera looks along +z, so z -5 is behind it. The other two boxes stand in front and
    // would cover the centre if hiding or disabling them had no effect.
    AddMesh(built, "Behind", MeshShape::Box, {0, 0, -5}, {3, 3, 3}, kRed);
    AddMesh(built, "Hidden", MeshShape::Box, {0, 0, 5}, {3, 3, 3}, kGreen);
    AddMesh(built, "Disabled", MeshShape::Box, {0, 0, 6}, {3, 3, 3}, kBlue);
  });
  scene.Find("Hidden")->SetActive(false);
  scene.Find("Disabled")->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  EXPECT_EQ(LitPixels(Draw()), 0);
}

TEST_F(WorldPainterTest, TheNearerSurfaceHidesTheFartherWhateverTheOrder) {
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near added first" : "far added first");
    Load("World", [nearFirst](engine::Scene& scene) {
      AddCamera(scene, {0, 0, -5}, {0, 0, 0});
      // The near box ends at z 0.5 and the far one starts at 3.5, so both cover the centre without
      // touching. Painting in the order of adding would show red in one of the two passes.
      if (nearFirst) AddMesh(scene, "Near", MeshShape::Box, {0, 0, 0}, {1, 1, 1}, kGreen);
      AddMesh(scene, "Far", MeshShape::Box, {0, 0, 4}, {4, 4, 1}, kRed);
      if (!nearFirst) AddMesh(scene, "Near", MeshShape::Box, {0, 0, 0}, {1, 1, 1}, kGreen);
    });
    const Color center = Center(Draw());
    EXPECT_GT(center.g, 0.3f);
    EXPECT_LT(center.r, 0.02f);
  }
}

TEST_F(WorldPainterTest, SeeThroughGlassShowsWhatIsBehindIt) {
  Load("World", [](engine::Scene& scene) {
    AddCamera(scene, {0, 0, -5}, {0, 0, 0});
    // The glass is added before the wall, yet it has to be blended over it. If the wall were
    // painted last it would wipe out the blue, and if the glass hid what lies behind it there
    // would be no red.
    AddMesh(scene, "Glass", MeshShape::Box, {0, 0, 0}, {1, 1, 0.1f}, {0, 0, 1, 0.5f});
    AddMesh(scene, "Wall", MeshShape::Box, {0, 0, 4}, {4, 4, 1}, kRed);
  });
  const Color center = Center(Draw());
  EXPECT_GT(center.r, 0.1f);
  EXPECT_GT(center.b, 0.1f);
}

TEST_F(WorldPainterTest, AFlatPlaneIsSeenFromBothSides) {
  for (const float height : {-2.0f, 2.0f}) {
    SCOPED_TRACE(height);
    Load("World", [height](engine::Scene& scene) {
      // The target is moved 0.001 along z because a view straight up or down would be parallel to
      // the usual up direction and leave the camera's roll undefined. Height -2 looks at the
      // underside of the plane.
      AddCamera(scene, {0, height, 0}, {0, 0, 0.001f});
      AddMesh(scene, "Ground", MeshShape::Plane, {0, 0, 0}, {50, 1, 50}, kGreen);
    });
    EXPECT_GT(Center(Draw()).g, 0.3f);
  }
}

TEST_F(WorldPainterTest, AWheelShowsItsRimInTheMiddleAndItsTyreAtTheEdge) {
  Load("World", [](engine::Scene& scene) {
    // The camera looks along x, the wheel's thin 0.5 side, so it faces the round 3 x 3 side. The
    // second material, pushed below, colours the rim.
    AddCamera(scene, {-6, 0, 0}, {0, 0, 0});
    AddMesh(scene, "Wheel", MeshShape::Wheel, {0, 0, 0}, {0.5f, 3, 3}, {0.1f, 0.1f, 0.1f, 1})
        .materials.push_back({"Rim", kRed});
  });
  const Surface surface = Draw(400, 400);
  // The wheel spans about a quarter of the height either side of the middle.
  const Color middle = surface.Pixel(200, 200);
  // Sixty pixels above the middle is past the rim but still inside the wheel's edge, which lies
  // about 100 pixels out.
  const Color tyre = surface.Pixel(200, 200 - 60);
  EXPECT_GT(middle.r, 0.3f);
  EXPECT_LT(tyre.r, 0.15f);
  // The tyre is nearly black, so this lower limit separates it from the black sky and shows that
  // the probe did not miss the wheel.
  EXPECT_GT(tyre.r + tyre.g + tyre.b, 0.01f);
}

TEST_F(WorldPainterTest, AProjectorCastsAGlowOnTheGroundBelowIt) {
  // Draws the same ground with and without the projector, so the glow is measured against the
  // plain ground's own shading. The flag is captured by value for the scene builder.
  auto groundBelow = [this](bool withProjector) {
    Load("World", [withProjector](engine::Scene& scene) {
      AddCamera(scene, {0, 6, -6}, {0, 0, 0});
      AddMesh(scene, "Ground", MeshShape::Plane, {0, 0, 0}, {50, 1, 50}, {0.3f, 0.3f, 0.3f, 1});
      if (withProjector) {
        auto& neon = scene.CreateRoot("Neon");
        neon.GetTransform().SetPosition({0, 0.5f, 0});
        neon.AddComponent<engine::Projector>(Vec2(2, 4), engine::Material{"Neon", kBlue});
      }
    });
    return Center(Draw());
  };
  const Color plain = groundBelow(false), lit = groundBelow(true);
  // Blue has to rise clearly, while red may move by up to 0.25.
  EXPECT_GT(lit.b, plain.b + 0.2f);
  EXPECT_NEAR(lit.r, plain.r, 0.25f);
}

TEST_F(WorldPainterTest, AShadowCasterDarkensTheGroundUnderItsWheels) {
  // The ground under the middle of the car is darker than the open ground, and the shadow
  // follows the car's lowest wheel up onto a raised floor.
  for (const float floor : {0.0f, 0.8f}) {
    SCOPED_TRACE(floor);
    auto groundBelow = [this, floor](bool withCar) {
      Load("World", [withCar, floor](engine::Scene& scene) {
        // The camera looks almost straight down from slightly behind the middle, which makes +z
        // point up in the picture. The same tiny offset keeps the view from being exactly
        // vertical.
        AddCamera(scene, {0, 8, -0.01f}, {0, floor, 0});
        AddMesh(scene, "Ground", MeshShape::Plane, {0, floor, 0}, {50, 1, 50},
                {0.6f, 0.6f, 0.6f, 1});
        if (!withCar) return;
        auto& car = scene.CreateRoot("Car");
        car.GetTransform().SetPosition({0, floor + 0.6f, 2});  // its body clear of the middle
        // 0.34 is half the wheel's 0.68 diameter, the distance from the wheel's centre down to the
        // floor. The wheel's world height of floor + 0.34 therefore puts the shadow on the floor
        // at both heights.
        car.AddComponent<engine::ShadowCaster>().belowWheels = 0.34f;
        auto& wheel = car.AddChild("Wheel");
        wheel.GetTransform().SetPosition({1, floor + 0.34f, 3});
        wheel.AddComponent<engine::MeshRenderer>(MeshShape::Wheel, Vec3(0.68f, 0.68f, 0.25f),
                                                 engine::Material{"Tyre", kRed});
      });
      // Six pixels above the centre is a little towards the car, which stands at z 2.
      return At(Draw(), {160, 90 + 6});
    };
    const Color open = groundBelow(false), shaded = groundBelow(true);
    EXPECT_LT(shaded.r, open.r - 0.05f) << Text(open) << " / " << Text(shaded);
  }
}

TEST_F(WorldPainterTest, AParticleBurstShowsInItsColourWhilePlayingAndIsGoneAfter) {
  engine::Scene& scene = Load("World", [](engine::Scene& built) {
    AddCamera(built, {0, 1, -8}, {0, 1, 0});
    auto& prop = built.CreateRoot("Prop");
    prop.GetTransform().SetPosition({0, 0.5f, 0});
    auto& particles = prop.AddComponent<engine::ParticleSystem>();
    particles.color = kGreen;
    particles.duration = 0.6f;
    particles.size = 0.5f;
  });
  auto* particles = scene.Find("Prop")->GetComponent<engine::ParticleSystem>();
  // A particle system that has not been played must paint nothing, which also shows that the later
  // lit pixels come from the burst alone.
  EXPECT_EQ(LitPixels(Draw()), 0) << "not played yet";
  particles->Play();
  // Six frames fall within the 0.6 second duration. The forty after them carry the system past its
  // end.
  Frames(6);
  const Surface burst = Draw();
  EXPECT_GT(LitPixels(burst), 20);
  int greenOnly = 0;
  for (int y = 0; y < burst.Height(); ++y)
    for (int x = 0; x < burst.Width(); ++x) {
      // Counts lit pixels with almost no red or blue. The comparison with LitPixels relies on both
      // treating the same pixels as lit.
      const Color c = burst.Pixel(x, y);
      if (c.r + c.g + c.b > 0.05f && c.r < 0.02f && c.b < 0.02f) ++greenOnly;
    }
  EXPECT_EQ(greenOnly, LitPixels(burst)) << "every lit pixel is the burst's colour";
  Frames(40);
  EXPECT_EQ(LitPixels(Draw()), 0) << "the burst has ended";
}

TEST_F(WorldPainterTest, ACarSlidingSidewaysThrowsDustFromItsTyresAndOneDrivingStraightDoesNot) {
  struct Case {
    const char* what;
    Vec3 velocity;
    bool dust;
  };
  // The car is not turned, so it faces +z. Speed along that axis is rolling, even at 12, while 5
  // along x is pure sideways slip. This separates slip from mere speed.
  const Case cases[] = {{"standing", {0, 0, 0}, false},
                        {"driving straight on fast", {0, 0, 12}, false},
                        {"sliding sideways", {5, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Scene& scene = Load("World", [](engine::Scene& built) {
      AddCamera(built, {0, 1, -6}, {0, 0.5f, 0});
      auto& car = built.CreateRoot("Car");
      car.GetTransform().SetPosition({0, 0.6f, 0});
      car.AddComponent<vehicle::CarController>();
      car.AddComponent<engine::Rigidbody>();
      auto& wheel = car.AddChild("Wheel");
      // The car's height of 0.6 less 0.26 puts the wheel's centre at 0.34, half its 0.68 diameter,
      // so the tyre just touches the ground at height 0.
      wheel.GetTransform().SetLocalPosition({0, -0.26f, 0});
      // A black tyre against a black sky: only dust lights any pixel.
      wheel.AddComponent<engine::MeshRenderer>(MeshShape::Wheel, Vec3(0.26f, 0.68f, 0.68f),
                                               engine::Material{"Tyre", {0, 0, 0, 1}});
    });
    // The speed is set after loading and drawn with no Frames call in between, so the picture
    // reflects the velocity given here.
    scene.Find("Car")->GetComponent<engine::Rigidbody>()->SetVelocity(c.velocity);
    const Surface picture = Draw();
    if (c.dust) {
      EXPECT_GT(LitPixels(picture), 50);
    } else {
      EXPECT_EQ(LitPixels(picture), 0);
    }
  }
}

}  // namespace
}  // namespace test
