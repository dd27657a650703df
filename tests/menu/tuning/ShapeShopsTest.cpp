// The rim, tint and stance shops: stepping, loading the stored value, purchases and
// leaving the shop.
#include "menu/tuning/TuningFixture.h"

namespace test {
namespace {

using engine::Preferences;
using namespace Korvane::Menu;

class ShapeShopsTest : public TuningFixture {
 protected:
  WheelsSelection& Rims() { return Get<WheelsSelection>("RimsWindow"); }
  std::string Picture() { return Get<engine::Image>("RimPicture").picture; }
  // Looks at the front left wheel of car 0 only. Part throws on a missing path, so asking about a
  // rim above 2, which the test cars lack, ends the test with an error instead of answering false.
  bool RimShown(int rim) {
    return Part(0, "Wheels/WheelFL/Rim" + std::to_string(rim)).ActiveSelf();
  }
};

TEST_F(ShapeShopsTest, RimArrowsWrapAndPickAPictureByRimModFour) {
  LoadGarage();
  Open("RimsWindow");
  // With nothing stored the index starts at 0, so one step back wraps to 14, the top index the
  // fixture passes in.
  Rims().ReduceIndex();
  EXPECT_EQ(Rims().WheelIndex(), 14);
  EXPECT_EQ(Picture(), "rim-c");  // 14 mod 4 = 2
  Rims().AddIndex();
  EXPECT_EQ(Rims().WheelIndex(), 0);
  EXPECT_EQ(Picture(), "rim-a");
  for (int i = 0; i < 5; ++i) Rims().AddIndex();
  EXPECT_EQ(Picture(), "rim-b");  // rim 5
  Rims().ReduceIndex();
  Rims().ReduceIndex();
  Rims().ReduceIndex();
  // Three steps back from 5. Rims 3 to 5 were passed on the way although the test cars have no
  // such children, so stepping has to cope with missing rims.
  EXPECT_TRUE(RimShown(2));  // rim 2 exists on the test cars
}

TEST_F(ShapeShopsTest, LoadingARimPutsItOnTheCarButLeavesThePicture) {
  SetBalance(100);
  Preferences::SetInt("Wheel0", 1);
  LoadGarage();
  Open("RimsWindow");
  EXPECT_EQ(Rims().WheelIndex(), 1);
  EXPECT_EQ(Picture(), "start");
  Rims().AddIndex();  // rim 2, 150 dollars: short
  ASSERT_TRUE(RimShown(2));
  Rims().SaveWheel();
  Confirm();
  EXPECT_EQ(Balance(), 100);
  EXPECT_EQ(Preferences::GetInt("Wheel0"), 1);
  EXPECT_TRUE(RimShown(1));
  EXPECT_FALSE(RimShown(2));
  EXPECT_EQ(Picture(), "rim-c");  // the rim that was not paid for

  SetBalance(150);
  // The refused purchase also put the index back to 1, so a single step reaches rim 2 again. The
  // balance now equals the price exactly, which is enough.
  Rims().AddIndex();
  Rims().SaveWheel();
  Confirm();
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Preferences::GetInt("Wheel0"), 2);
  Close("RimsWindow");
  EXPECT_TRUE(RimShown(2));
}

TEST_F(ShapeShopsTest, WithoutAStoredTintTheWindowsAreClearAndTheSliderOpensAtZero) {
  SetBalance(100);
  LoadGarage();
  // The material is built with alpha 0.45, so reading 0 shows that loading wrote the missing value
  // over it.
  EXPECT_FLOAT_EQ(Glass(0).color.a, 0);
  Open("GlassWindow");
  EXPECT_FLOAT_EQ(SliderOf("TintSlider").Value(), 0);
  SliderOf("TintSlider").SetValue(0.7f);
  EXPECT_FLOAT_EQ(Glass(0).color.a, 0.7f);
  EXPECT_EQ(Glass(0).color.r, kGlassTint.r);
  // No save call comes first: with the window open, the confirmation alone stores the slider's
  // tint.
  Confirm();
  EXPECT_EQ(Preferences::GetFloat("Glass0"), 0.7f);
  // A preview after the purchase; closing must fall back to the stored 0.7, not to the value at
  // opening.
  SliderOf("TintSlider").SetValue(1);
  Close("GlassWindow");
  EXPECT_FLOAT_EQ(Glass(0).color.a, 0.7f);
}

TEST_F(ShapeShopsTest, StanceStoresBothValuesForTheFixedPrice) {
  SetBalance(150);
  Preferences::SetFloat("Collapse0", -0.2f);
  LoadGarage();
  Open("StanceWindow");
  EXPECT_FLOAT_EQ(SliderOf("HeightSlider").Value(), -0.2f);
  SliderOf("CamberSlider").SetValue(0.5f);
  Get<Collapse>("StanceWindow").SaveCollapse();
  Confirm();
  // The fixed price is 100, though only one slider moved.
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(Preferences::GetFloat("Collapse0"), -0.2f);
  EXPECT_EQ(Preferences::GetFloat("Camber0"), 0.5f);
}

TEST_F(ShapeShopsTest, LeavingTheStanceShopWithoutBuyingPutsTheBodyBack) {
  LoadGarage();
  Open("StanceWindow");
  SliderOf("HeightSlider").SetValue(0.3f);
  // The slider is an offset from the built height: 0.5 + 0.3 = 0.8.
  EXPECT_FLOAT_EQ(Part(0, "Body").GetTransform().LocalPosition().y, kBodyHeight + 0.3f);
  Close("StanceWindow");
  EXPECT_FLOAT_EQ(Part(0, "Body").GetTransform().LocalPosition().y, kBodyHeight);
  // Asks for the key itself, since a stored 0 would leave the body at the same height.
  EXPECT_FALSE(Preferences::HasKey("Collapse0"));
}

}  // namespace
}  // namespace test
