#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 400-unit slider from x = 440 to 840, range 0..10, with a fill and a handle.
class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Load("Sliders", [this](engine::Scene& scene) {
      auto& object = AddCentred(AddCanvas(scene, "Canvas"), "Speed", {400, 20});
      slider = &object.AddComponent<engine::Slider>();
      slider->fillRect = AddPanel(object, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0})
                             .GetComponent<engine::RectTransform>();
      slider->handleRect =
          AddCentred(object, "Handle", {10, 30}).GetComponent<engine::RectTransform>();
      slider->SetMaxValue(10);
      slider->AddValueChangedListener([this](float value) { seen.push_back(value); });
    });
  }

  engine::Slider* slider = nullptr;
  std::vector<float> seen;
};

TEST_F(SliderTest, NotifiesOnlyWhenTheValueChanges) {
  slider->SetValue(5);
  slider->SetValue(5);
  EXPECT_THAT(seen, ElementsAre(5));

  slider->SetValueWithoutNotify(7);
  EXPECT_EQ(7, slider->Value());
  EXPECT_THAT(seen, ElementsAre(5));

  slider->SetValue(25);  // clamped to the maximum
  slider->SetValue(10);  // the same after clamping
  slider->SetValue(-3);
  EXPECT_THAT(seen, ElementsAre(5, 10, 0));
}

TEST_F(SliderTest, WholeNumbersRoundAndRangeChangesKeepTheValueInside) {
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);  // still 3
  slider->SetValue(3.6f);
  EXPECT_THAT(seen, ElementsAre(3, 4));

  slider->SetMaxValue(2);
  EXPECT_EQ(2, slider->Value());
  slider->SetMinValue(-5);  // the value is inside already: no notification
  EXPECT_THAT(seen, ElementsAre(3, 4, 2));
  EXPECT_FLOAT_EQ(1, slider->NormalizedValue());  // 2 is the top of -5..2

  slider->SetMinValue(2);  // an empty range: normalised 0, value pinned
  EXPECT_EQ(2, slider->Value());
  EXPECT_EQ(0, slider->NormalizedValue());
}

TEST_F(SliderTest, PointerPressAndDragSetTheValueFromX) {
  Press({540, 360});  // a quarter of the way
  EXPECT_FLOAT_EQ(2.5f, slider->Value());
  MoveTo({740, 380});  // off the slider vertically: still dragging
  EXPECT_FLOAT_EQ(7.5f, slider->Value());
  MoveTo({2000, 360});
  EXPECT_FLOAT_EQ(10, slider->Value());
  Release();
  MoveTo({440, 360});
  EXPECT_FLOAT_EQ(10, slider->Value());
  EXPECT_THAT(seen, ElementsAre(2.5f, 7.5f, 10));

  // The fill spans up to the value, the handle sits on it.
  EXPECT_FLOAT_EQ(1, slider->fillRect->anchorMax.x);
  EXPECT_FLOAT_EQ(1, slider->handleRect->anchorMin.x);
  slider->SetValue(2);
  EXPECT_FLOAT_EQ(0.2f, slider->fillRect->anchorMax.x);
  EXPECT_FLOAT_EQ(0.2f, slider->handleRect->anchorMax.x);
}

TEST_F(SliderTest, NotInteractableSliderIgnoresThePointer) {
  slider->interactable = false;
  Press({540, 360});
  MoveTo({740, 360});
  Release();
  EXPECT_EQ(0, slider->Value());
  EXPECT_THAT(seen, IsEmpty());
}

TEST_F(SliderTest, ThrowingListenerIsLoggedAndOthersStillRun) {
  slider->AddValueChangedListener([](float) { throw std::runtime_error("bad listener"); });
  int after = 0;
  slider->AddValueChangedListener([&](float) { ++after; });
  slider->SetValue(1);
  EXPECT_EQ(1, after);
  EXPECT_EQ(1, engine::Log::ErrorCount());
}

TEST_F(SliderTest, DescribesRangeAndValue) {
  slider->SetValue(4);
  nlohmann::json out;
  slider->Describe(out);
  EXPECT_EQ(0, out["min"]);
  EXPECT_EQ(10, out["max"]);
  EXPECT_EQ(4, out["value"]);
}

}  // namespace
}  // namespace test
