/*
 * Checks how a car's figures reach the three stat sliders, using cars registered as test assets.
 * Each test registers its cars first and then loads a scene, because the catalogue takes its cars
 * from the asset folder named at load. Selecting another car in the catalogue updates the sliders
 * with no further frame, while a display that starts behind the catalogue needs one frame to fill
 * in.
 */
#include "src/menu/CarStatsDisplay.h"

#include "menu/GarageFixture.h"

namespace test {
namespace {

// Registering {0, 180, 2500, 1200} shows how the figures map: top speed 180 goes to SpeedSlider,
// engine power 2500 to HandlingSlider and mass 1200 to OffroadSlider.
class CarStatsDisplayTest : public GarageFixture {
 protected:
  float Value(const std::string& slider) const { return Get<engine::Slider>(slider).Value(); }
};

TEST_F(CarStatsDisplayTest, ShowsTheShownCarsTemplateOnFixedScales) {
  RegisterTestCars({{0, 180, 2500, 1200}, {100, 1500, 12000, 20000}});
  LoadGarage();
  EXPECT_EQ(Get<engine::Slider>("SpeedSlider").MaxValue(), 1000);
  EXPECT_EQ(Get<engine::Slider>("HandlingSlider").MaxValue(), 10000);
  EXPECT_EQ(Get<engine::Slider>("OffroadSlider").MaxValue(), 10000);
  EXPECT_EQ(Value("SpeedSlider"), 180);
  EXPECT_EQ(Value("HandlingSlider"), 2500);
  EXPECT_EQ(Value("OffroadSlider"), 1200);

  Catalogue().SelectRight();  // values above the scale show at its end
  EXPECT_EQ(Value("SpeedSlider"), 1000);
  EXPECT_EQ(Value("HandlingSlider"), 10000);
  EXPECT_EQ(Value("OffroadSlider"), 10000);
}

TEST_F(CarStatsDisplayTest, ReadsTheTemplateNotTheShowroomModel) {
  RegisterTestCars(PricedCars(2));
  LoadGarage();
  // Only the spawned model is changed here. PricedCars(2) gives the second car a top speed of 100
  // + 10 * 1 = 110, so a reading of 999 would mean the display looked at the model.
  Catalogue().Cars[1]->GetComponent<vehicle::CarController>()->topSpeed = 999;
  Catalogue().SelectRight();
  EXPECT_EQ(Value("SpeedSlider"), 110);
}

// The catalogue announces its first car when it is created; a display created after it
// catches up before its first frame.
TEST_F(CarStatsDisplayTest, CatchesUpWithACatalogueCreatedFirst) {
  RegisterTestCars({{0, 300, 4000, 1500}});
  Load("CatalogueFirst", [](engine::Scene& scene) {
    // CarsAnchor is created ahead of the display, the reverse of LoadGarage, so this test builds
    // its own scene.
    engine::SceneObject& anchor = scene.CreateRoot("CarsAnchor");
    anchor.AddComponent<Korvane::Menu::CarSelection>(anchor, kTestCarsData);
    engine::SceneObject& stats = scene.CreateRoot("CarStatsDisplay");
    auto& speed = stats.AddChild("SpeedSlider").AddComponent<engine::Slider>();
    auto& handling = stats.AddChild("HandlingSlider").AddComponent<engine::Slider>();
    auto& offroad = stats.AddChild("OffroadSlider").AddComponent<engine::Slider>();
    stats.AddComponent<Korvane::Menu::CarStatsDisplay>(speed, handling, offroad);
  });
  // The zero before the frame shows that the values checked below arrive during Frames(1) and not
  // while the scene loads.
  EXPECT_EQ(Value("SpeedSlider"), 0);
  Frames(1);
  EXPECT_EQ(Value("SpeedSlider"), 300);
  EXPECT_EQ(Value("HandlingSlider"), 4000);
  EXPECT_EQ(Value("OffroadSlider"), 1500);
}

}  // namespace
}  // namespace test
