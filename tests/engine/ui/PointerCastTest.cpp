/*
 * Asks which UI objects lie under a screen point and expects their names from front to back. The
 * fixture builds two overlapping canvases whose centred panels share the middle of the screen, so
 * one point hits several objects at once. Two tables pair a change to that scene with the names
 * expected after it, and each case rebuilds the scene first. The second table also casts before
 * the change, to catch results left over from the earlier scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerCast.h"
#include "engine/ui/RectTransform.h"

namespace test {
namespace {

using ::testing::ElementsAreArray;

// The result is dereferenced unchecked, so the path must exist. The active scene is looked up at
// each call, which lets the stored lambdas act on the scene loaded last.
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
      // Has a label but no rectangle, so it must show up neither among the hits nor in the draw
      // order.
      front.AddChild("Caption").AddComponent<engine::Label>().text = "no rectangle";
    });
  }
  // Keeps the order CastPointer() returns, since that order is what the tests compare.
  std::vector<std::string> NamesAt(engine::Vec2 point) {
    std::vector<std::string> names;
    for (auto* object : engine::CastPointer(*engine::SceneManager::Active(), point))
      names.push_back(object->Name());
    return names;
  }
};

TEST_F(PointerCastTest, ReturnsHitsTopMostFirst) {
  // Front precedes Inner because it is a later sibling of Back, and everything inside Back is
  // drawn before it.
  EXPECT_THAT(NamesAt({640, 360}), ElementsAreArray({"Overlay", "Front", "Inner", "Back"}));
  EXPECT_THAT(NamesAt({5, 5}), ElementsAreArray({"Back"}));
  // The right edge of the overlay (690) is outside it.
  EXPECT_THAT(NamesAt({690, 360}), ElementsAreArray({"Front", "Inner", "Back"}));

  std::vector<std::string> drawn;
  for (auto* graphic : engine::GraphicsInDrawOrder(*engine::SceneManager::Active()))
    drawn.push_back(graphic->Object().Name());
  // Draw order runs from back to front, the reverse of the hit order.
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
    // Loads the scene afresh, so the change of one case does not leak into the next.
    SetUp();
    c.change();
    EXPECT_THAT(NamesAt({640, 360}), ElementsAreArray(c.expected));
  }
}

// The cast keeps what it learnt of the scene between calls: a change made after a cast
// must show in the next one.
TEST_F(PointerCastTest, SeesChangesMadeAfterACast) {
  struct Case {
    const char* what;
    std::function<void()> before;  // made before the first cast
    std::function<void()> change;  // made after it
    engine::Vec2 point;
    std::vector<std::string> expected;
  };
  // Looks the object up when a case runs, not when the table is built, because SetUp() replaces
  // the scene in between.
  const auto rect = [](const char* path) {
    return Find(path).GetComponent<engine::RectTransform>();
  };
  const auto graphic = [](const char* path) { return Find(path).GetComponent<engine::Graphic>(); };
  const auto nothing = [] {};
  const Case cases[] = {
      {"moved away from the point",
       nothing,
       [&] {
         // Moves Front's centre from x = 640 to 1040. It then spans 890 to 1190, which leaves 640
         // outside and, in the next case, takes 1000 in.
         rect("Bottom/Front")->anchoredPosition = {400, 0};
       },
       {640, 360},
       {"Overlay", "Inner", "Back"}},
      {"moved under the point",
       nothing,
       [&] {
         rect("Bottom/Front")->anchoredPosition = {400, 0};
       },
       {1000, 360},
       {"Front", "Back"}},
      {"parent moved, child follows",
       nothing,
       [&] {
         // Inner moves along with Back to span 940 to 1140, so x = 1000 now hits both.
         rect("Bottom/Back")->anchoredPosition = {400, 0};
       },
       {1000, 360},
       {"Inner", "Back"}},
      {"resized",
       nothing,
       [&] {
         // 800 wide around 640 spans 240 to 1040, which takes in x = 1000.
         rect("Top/Overlay")->sizeDelta = {800, 100};
       },
       {1000, 360},
       {"Overlay", "Back"}},
      {"hidden",
       nothing,
       [] { Find("Bottom/Front").SetActive(false); },
       {640, 360},
       {"Overlay", "Inner", "Back"}},
      {"shown",
       [] { Find("Bottom/Front").SetActive(false); },
       [] { Find("Bottom/Front").SetActive(true); },
       {640, 360},
       {"Overlay", "Front", "Inner", "Back"}},
      {"graphic disabled",
       nothing,
       [&] { graphic("Top/Overlay")->SetEnabled(false); },
       {640, 360},
       {"Front", "Inner", "Back"}},
      {"no longer a raycast target",
       nothing,
       [&] { graphic("Bottom/Front")->raycastTarget = false; },
       {640, 360},
       {"Overlay", "Inner", "Back"}},
      {"a raycast target again",
       [&] { graphic("Bottom/Front")->raycastTarget = false; },
       [&] { graphic("Bottom/Front")->raycastTarget = true; },
       {640, 360},
       {"Overlay", "Front", "Inner", "Back"}},
      {"screen resized: the canvas scales everything",
       nothing,
       [] {
         // The middle of the screen moves to (1280, 720) and the centred panels go with it,
         // leaving only the stretched Back under the old point. Later cases expect the middle at
         // (640, 360) again, so SetUp() has to start them at the usual size.
         engine::Input::SetScreenSize({2560, 1440});
       },
       {640, 360},
       {"Back"}},
      {"button added",
       nothing,
       [this] {
         // Added after Overlay under the same canvas, so it lies on top of it.
         AddCentred(Find("Top"), "Added", {50, 50});
       },
       {640, 360},
       {"Added", "Overlay", "Front", "Inner", "Back"}},
      {"sort order changed",
       nothing,
       [] { Find("Bottom").GetComponent<engine::Canvas>()->sortOrder = 9; },
       {640, 360},
       {"Front", "Inner", "Back", "Overlay"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Runs ahead of the first cast, for cases that need another starting state, such as a panel
    // hidden so that it can be shown.
    c.before();
    // The first cast fills what the cast keeps, and differs from the answer wanted.
    EXPECT_NE(NamesAt(c.point), c.expected);
    c.change();
    EXPECT_THAT(NamesAt(c.point), ElementsAreArray(c.expected));
  }
}

}  // namespace
}  // namespace test
