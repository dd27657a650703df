#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerCast.h"

namespace test {
namespace {

using ::testing::ElementsAreArray;

engine::SceneObject& Find(const char* path) {
  return *engine::SceneManager::Active()->Find(path);
}

class PointerCastTest : public UiFixture {
 protected:
  // The high-order canvas comes first in the scene, so sort order, not scene order, must
  // put it on top.
  void SetUp() override {
    UiFixture::SetUp();
    Load("Cast", [this](engine::Scene& scene) {
      auto& top = AddCanvas(scene, "Top", 5);
      AddCentred(top, "Overlay", {100, 100});
      auto& bottom = AddCanvas(scene, "Bottom", 0);
      auto& back = AddPanel(bottom, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0});
      AddCentred(back, "Inner", {200, 200});
      auto& front = AddCentred(bottom, "Front", {300, 300});
      front.AddChild("Caption").AddComponent<engine::Label>().text = "no rectangle";
    });
  }
  std::vector<std::string> NamesAt(engine::Vec2 point) {
    std::vector<std::string> names;
    for (auto* object : engine::CastPointer(*engine::SceneManager::Active(), point))
      names.push_back(object->Name());
    return names;
  }
};

TEST_F(PointerCastTest, ReturnsHitsTopMostFirst) {
  EXPECT_THAT(NamesAt({640, 360}), ElementsAreArray({"Overlay", "Front", "Inner", "Back"}));
  EXPECT_THAT(NamesAt({5, 5}), ElementsAreArray({"Back"}));
  // The right edge of the overlay (690) is outside it.
  EXPECT_THAT(NamesAt({690, 360}), ElementsAreArray({"Front", "Inner", "Back"}));

  std::vector<std::string> drawn;
  for (auto* graphic : engine::GraphicsInDrawOrder(*engine::SceneManager::Active()))
    drawn.push_back(graphic->Object().Name());
  EXPECT_THAT(drawn, ElementsAreArray({"Back", "Inner", "Front", "Overlay"}));
}

TEST_F(PointerCastTest, SkipsWhatCannotBeHit) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"inactive object", [] { Find("Top/Overlay").SetActive(false); }, {"Front", "Inner", "Back"}},
      {"inactive parent hides its children",
       [] { Find("Bottom/Back").SetActive(false); },
       {"Overlay", "Front"}},
      {"disabled graphic",
       [] { Find("Bottom/Front").GetComponent<engine::Graphic>()->SetEnabled(false); },
       {"Overlay", "Inner", "Back"}},
      {"not a raycast target",
       [] { Find("Bottom/Back/Inner").GetComponent<engine::Graphic>()->raycastTarget = false; },
       {"Overlay", "Front", "Back"}},
      {"disabled canvas",
       [] { Find("Top").GetComponent<engine::Canvas>()->SetEnabled(false); },
       {"Front", "Inner", "Back"}},
      {"sort order changed",
       [] { Find("Bottom").GetComponent<engine::Canvas>()->sortOrder = 9; },
       {"Front", "Inner", "Back", "Overlay"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change();
    EXPECT_THAT(NamesAt({640, 360}), ElementsAreArray(c.expected));
  }
}

}  // namespace
}  // namespace test
