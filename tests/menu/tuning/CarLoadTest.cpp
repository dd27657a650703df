// The car appearance: what a model applies as it starts and a tenth of a second later,
// how each preview is applied, and how a model joins and leaves the shops' events.
#include <cmath>

#include "engine/Destroy.h"
#include "menu/tuning/TuningFixture.h"
#include "src/core/TuningWindowsEvents.h"

namespace test {
namespace {

using engine::Preferences;
using namespace Korvane::Menu;

class CarLoadTest : public TuningFixture {
 protected:
  // Opens and closes a window, so every started model has joined its shop's event.
  void Visit(const std::string& window) {
    Open(window);
    Close(window);
  }
  // Which children of every wheel parent of car 0 are shown, one string per wheel.
  std::vector<std::string> ShownParts() const {
    std::vector<std::string> wheels;
    for (const auto& wheel : Part(0, "Wheels").Children()) {
      std::string shown;
      for (const auto& part : wheel->Children()) shown += part->ActiveSelf() ? '1' : '0';
      wheels.push_back(shown);
    }
    return wheels;
  }
};

TEST_F(CarLoadTest, StartStoresTheFactoryPaintAndKeepsItWithoutABoughtOne) {
  LoadGarage();
  float h = 0, s = 0, v = 0;
  kFactoryPaint.ToHSV(h, s, v);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("DH0", -1), h);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("DS0", -1), s);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("DV0", -1), v);
  for (const auto& material : Paint(0).materials) EXPECT_EQ(material.color, kFactoryPaint);
  EXPECT_EQ(Neon(0).color, kFactoryNeon);
  // A model that never started wrote nothing.
  EXPECT_FALSE(Preferences::HasKey("DH1"));
}

TEST_F(CarLoadTest, SavedPaintColoursEveryBodyMaterialAndOnlyThisModel) {
  Preferences::SetFloat("H0", 0.5f);
  Preferences::SetFloat("S0", 1);
  Preferences::SetFloat("V0", 1);
  Preferences::SetFloat("NH0", 0);
  Preferences::SetFloat("NS0", 1);
  Preferences::SetFloat("NV0", 0.5f);
  LoadGarage();
  const engine::Color cyan{0, 1, 1, 1};
  ASSERT_EQ(Paint(0).materials.size(), 2u);
  for (const auto& material : Paint(0).materials) EXPECT_TRUE(Near(material.color, cyan));
  EXPECT_TRUE(Near(Neon(0).color, {0.5f, 0, 0, 1}));
  // The factory paint is read before the saved one is applied.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("DV0"), 0.8f);
  // Materials are the renderer's own: the template and another car keep theirs.
  const auto* prefab = engine::Assets::LoadAll<engine::Template>(kTestCarsPrefabs)[0];
  EXPECT_EQ(prefab->Root()
                .Find("Body/BodyRenderer")
                ->GetComponent<engine::MeshRenderer>()
                ->GetMaterial()
                .color,
            kFactoryPaint);
  ShowCar(1);
  EXPECT_EQ(Paint(1).GetMaterial().color, kFactoryPaint);
}

TEST_F(CarLoadTest, RimsStanceAndTintComeATenthOfASecondAfterTheStart) {
  Preferences::SetInt("Wheel0", 1);
  Preferences::SetFloat("Collapse0", 0.2f);
  LoadGarage();                          // runs 10 frames, past 0.1 s
  EXPECT_FLOAT_EQ(Glass(0).color.a, 0);  // no "Glass0": fully clear
  EXPECT_EQ(ShownParts(), std::vector<std::string>(4, "10101"));
  EXPECT_FLOAT_EQ(Part(0, "Body").GetTransform().LocalPosition().y, kBodyHeight + 0.2f);

  Preferences::SetFloat("Glass2", 0.7f);
  Catalogue().SetCarIndex(2, false);
  Frames(1);  // starts at game time t
  Frames(5);  // t + 0.083 s
  EXPECT_FLOAT_EQ(Glass(2).color.a, kGlassTint.a);
  Frames(1);  // t + 0.1 s
  EXPECT_FLOAT_EQ(Glass(2).color.a, 0.7f);
}

TEST_F(CarLoadTest, CamberRollsEveryWheelPartOnBothSides) {
  LoadGarage();
  Visit("StanceWindow");
  auto& shop = Get<Collapse>("StanceWindow");
  struct Case {
    float camber;
    float roll;  // world Euler z, 0..360
  };
  for (const Case& c : {Case{1, 330}, Case{-0.5f, 15}, Case{0, 0}}) {
    SCOPED_TRACE(c.camber);
    shop.OnCollapseChanged.Send(0, c.camber, 0);
    for (const auto& wheel : Part(0, "Wheels").Children())
      for (const auto& part : wheel->Children()) {
        const float roll = part->GetTransform().EulerAngles().z;
        EXPECT_NEAR(std::fmod(roll + 360 - c.roll + 180, 360.0f) - 180, 0, 0.01f) << part->Path();
      }
  }
}

TEST_F(CarLoadTest, StanceIsMeasuredFromTheStartHeight) {
  LoadGarage();
  Visit("StanceWindow");
  auto& shop = Get<Collapse>("StanceWindow");
  auto height = [&] { return Part(0, "Body").GetTransform().LocalPosition().y; };
  shop.OnCollapseChanged.Send(0.2f, 0, 0);
  shop.OnCollapseChanged.Send(0.2f, 0, 0);
  EXPECT_FLOAT_EQ(height(), kBodyHeight + 0.2f);
  shop.OnCollapseChanged.Send(-0.1f, 0, 0);
  EXPECT_FLOAT_EQ(height(), kBodyHeight - 0.1f);
}

TEST_F(CarLoadTest, ARimShowsItsChildBesideTheFirstAndTheLast) {
  LoadGarage();
  Visit("RimsWindow");
  auto& shop = Get<WheelsSelection>("RimsWindow");
  shop.OnWheelsChanged.Send(2, 0);  // five children: rim 2 is child 3
  EXPECT_EQ(ShownParts(), std::vector<std::string>(4, "10011"));
  shop.OnWheelsChanged.Send(7, 0);  // no such rim: only the tyre and the hub
  EXPECT_EQ(ShownParts(), std::vector<std::string>(4, "10001"));
}

TEST_F(CarLoadTest, PreviewsForAnotherCarChangeNothing) {
  LoadGarage();
  for (const char* window :
       {"PaintWindow", "NeonWindow", "RimsWindow", "GlassWindow", "StanceWindow"})
    Visit(window);
  const engine::Color paint = Paint(0).GetMaterial().color, neon = Neon(0).color;
  const float glass = Glass(0).color.a;
  const auto rims = ShownParts();
  const engine::Vec3 body = Part(0, "Body").GetTransform().LocalPosition();
  Get<ColorChange>("PaintWindow").OnColorChanged.Send(0.5f, 1, 1, 1);
  Get<NeonChange>("NeonWindow").OnNeonChanged.Send(0.5f, 1, 1, 1);
  Get<WheelsSelection>("RimsWindow").OnWheelsChanged.Send(2, 1);
  Get<GlassCustomization>("GlassWindow").OnGlassChanged.Send(0.9f, 1);
  Get<Collapse>("StanceWindow").OnCollapseChanged.Send(0.3f, 1, 1);
  EXPECT_EQ(Paint(0).GetMaterial().color, paint);
  EXPECT_EQ(Neon(0).color, neon);
  EXPECT_EQ(Glass(0).color.a, glass);
  EXPECT_EQ(ShownParts(), rims);
  EXPECT_EQ(Part(0, "Body").GetTransform().LocalPosition(), body);
}

TEST_F(CarLoadTest, EveryStartedModelJoinsAShopOnceAndLeavesWhenDestroyed) {
  LoadGarage();
  ShowCar(1);
  ShowCar(0);  // car 2 never starts
  auto& paint = Get<ColorChange>("PaintWindow");
  EXPECT_EQ(paint.OnColorChanged.Count(), 0);
  Visit("PaintWindow");
  Visit("PaintWindow");
  EXPECT_EQ(paint.OnColorChanged.Count(), 2);  // cars 0 and 1, once each
  EXPECT_EQ(Get<Collapse>("StanceWindow").OnCollapseChanged.Count(), 0);

  engine::Destroy(Car(1));
  Frames(1);  // the channel guard would fail the test if the model had stayed subscribed
  EXPECT_EQ(paint.OnColorChanged.Count(), 1);
  EXPECT_EQ(Korvane::Menu::TuningWindowsEvents::OnColorWindowActivated.Count(), 1);
}

TEST_F(CarLoadTest, AModelOutlivingAShopItJoinedLeavesOnlyWhatIsStillThere) {
  LoadGarage();
  Visit("PaintWindow");
  Visit("NeonWindow");
  engine::Destroy(Get("PaintWindow"));
  Frames(1);
  engine::Destroy(Car(0));  // must not touch the paint shop's freed event
  Frames(1);
  EXPECT_EQ(Get<NeonChange>("NeonWindow").OnNeonChanged.Count(), 0);
}

// A component that joins a shop's event and never leaves it.
class Forgetful : public engine::Component {
 public:
  void Join(ColorChange& shop) { shop.OnColorChanged.Subscribe(this, &Forgetful::Paint); }
  void Paint(float, float, float, int) {}
};

TEST_F(CarLoadTest, TheGuardFailsARunWhenAShopStillHoldsADestroyedListener) {
  LoadGarage();
  auto& probe = Get("Canvas").AddChild("Forgetful").AddComponent<Forgetful>();
  probe.Join(Get<ColorChange>("PaintWindow"));
  engine::Destroy(probe.Object());
  Frames(1);
  const auto asserts = TakeAsserts();
  ASSERT_EQ(asserts.size(), 1u);
  EXPECT_NE(asserts[0].find("ColorChange.OnColorChanged"), std::string::npos) << asserts[0];
  EXPECT_NE(asserts[0].find("Forgetful"), std::string::npos) << asserts[0];
}

}  // namespace
}  // namespace test
