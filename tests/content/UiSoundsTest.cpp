// The UI's sounds as content places them: the buttons that the helpers make click, and a
// payout into the wallet sounds a coin, spending does not.
#include "content/common/UiSounds.h"

#include "content/common/Ui.h"
#include "core/SpineFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/ui/Button.h"
#include "src/core/CurrencyEvents.h"
#include "src/menu/Currency.h"

namespace {

using Korvane::Menu::CurrencyEvents;

class UiSoundsTest : public test::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    // The address of the loaded scene is kept so that the tests can look objects up in it.
    scene = &Load("Sounds", [](engine::Scene& built) {
      built.CreateRoot("Currency").AddComponent<Korvane::Menu::Currency>();
      engine::SceneObject& canvas = content::AddCanvas(built);
      content::AddButton(canvas, "Ok", content::At({0.5f, 0.5f}, {0, 0}, {200, 80}), "OK");
      content::AddButton(canvas, "Cancel", content::At({0.5f, 0.5f}, {0, -100}, {200, 80}), "NO");
      content::AddPayoutSound(built);
    });
    Frames(1);
  }
  // The path names a root and its child, as in UiSounds/Click, so this also checks where content
  // puts the sound.
  engine::AudioSource& Sound(const std::string& path) const {
    return *scene->Find(path)->GetComponent<engine::AudioSource>();
  }

  // Null until SetUp has loaded the scene, which the scene manager keeps, not the fixture.
  engine::Scene* scene = nullptr;
};

TEST_F(UiSoundsTest, EveryButtonClicksThroughTheScenesOneClickHeardEverywhere) {
  engine::AudioSource& click = Sound("UiSounds/Click");
  // A sound that is not spatial is equally loud wherever the listener stands.
  EXPECT_FALSE(click.spatial);
  scene->Find("Ok")->GetComponent<engine::Button>()->Click();
  scene->Find("Cancel")->GetComponent<engine::Button>()->Click();
  // Two different buttons add up on one source, which shows that they share it instead of each
  // having its own.
  EXPECT_EQ(click.PlayCount(), 2);
}

TEST_F(UiSoundsTest, APayoutSoundsTheCoinAndSpendingDoesNot) {
  engine::AudioSource& coin = Sound("UiSounds/Coin");
  CurrencyEvents::SendDollarsAdded(100);
  EXPECT_EQ(coin.PlayCount(), 1);
  CurrencyEvents::SendDollarsRemoved(50);
  // A payout of zero goes out on the same channel as a real one but must stay silent, so the count
  // remains 1.
  CurrencyEvents::SendDollarsAdded(0);
  EXPECT_EQ(coin.PlayCount(), 1);
}

}  // namespace
