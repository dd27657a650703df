// A button's click sound: played once per click that reaches the button, from a source
// elsewhere in the scene, so a button that hides itself is still heard.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSound.h"

namespace test {
namespace {

class ClickSoundTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Load("Clicks", [this](engine::Scene& scene) {
      source = &scene.CreateRoot("Sounds").AddComponent<engine::AudioSource>();
      source->clip = {"Click", 0.05f};
      auto& canvas = AddCanvas(scene, "Canvas");
      panel = &AddCentred(canvas, "Panel", {400, 300});
      auto& object = AddCentred(*panel, "Close", {200, 100});
      button = &object.AddComponent<engine::Button>();
      object.AddComponent<engine::ClickSound>(source);
    });
  }

  engine::AudioSource* source = nullptr;
  engine::SceneObject* panel = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(ClickSoundTest, EveryClickThatReachesTheButtonPlaysItsSourceOnce) {
  Click({640, 360});
  EXPECT_EQ(source->PlayCount(), 1);
  EXPECT_TRUE(source->IsPlaying());
  Click({100, 100});  // beside the button
  EXPECT_EQ(source->PlayCount(), 1);
  button->interactable = false;
  Click({640, 360});
  EXPECT_EQ(source->PlayCount(), 1);
}

TEST_F(ClickSoundTest, AButtonThatHidesItsPanelWhenClickedIsStillHeard) {
  button->AddClickListener([this] { panel->SetActive(false); });
  Click({640, 360});
  EXPECT_FALSE(button->Object().ActiveInHierarchy());
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace test
