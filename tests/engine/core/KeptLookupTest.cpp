// A kept lookup must follow every change of its object's components, and a change of the
// object it is asked about.
#include "engine/KeptLookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneFixture.h"
#include "engine/Destroy.h"

namespace test {
namespace {

// The name tells two components of the same type apart, so a test can see which one was found.
class Tone : public engine::Component {
 public:
  explicit Tone(std::string name) : name(std::move(name)) {}
  std::string name;
};
// Changes an object's component list without being a possible answer.
class Other : public engine::Component {};

// Turns a missing component into "none", so absence fits the same string column as the names.
std::string NameOf(const Tone* tone) {
  return tone ? tone->name : "none";
}

class KeptLookupTest : public SceneFixture {};

TEST_F(KeptLookupTest, FollowsComponentsAddedAndRemovedAndTheObjectAskedAbout) {
  engine::SceneObject* car = nullptr;
  engine::SceneObject* other = nullptr;
  Load("Kept", [&](engine::Scene& built) {
    car = &built.CreateRoot("Car");
    car->AddComponent<Other>();
    other = &built.CreateRoot("Other");
    other->AddComponent<Tone>("other's");
  });
  engine::KeptLookup<Tone> kept;
  Tone* first = nullptr;
  // The steps build on each other and must run in this order. They capture by reference because
  // the second one sets the pointer that the fourth destroys.
  const struct {
    const char* what;
    std::function<void()> change;
    const char* found;
  } steps[] = {
      {"none yet", [] {}, "none"},
      {"one added", [&] { first = &car->AddComponent<Tone>("first"); }, "first"},
      {"a second added stays behind the first", [&] { car->AddComponent<Tone>("second"); },
       "first"},
      {"the first destroyed, before the frame ends", [&] { engine::Destroy(*first); }, "first"},
      {"the first gone after the frame", [&] { Frames(1); }, "second"},
      {"a component of another type added", [&] { car->AddComponent<Other>(); }, "second"},
  };
  for (const auto& step : steps) {
    // Makes the lookup hold an answer from before the change; otherwise an outdated one could
    // never show.
    NameOf(kept.Of(*car));  // asked before the change, as a frame hook would be
    step.change();
    EXPECT_EQ(NameOf(kept.Of(*car)), step.found) << step.what;
  }
  // Switching objects and back must not return the answer kept for the previous one.
  EXPECT_EQ(NameOf(kept.Of(*other)), "other's");
  EXPECT_EQ(NameOf(kept.Of(*car)), "second");
}

TEST_F(KeptLookupTest, OutsideAScenePutsEveryQuestionToTheObject) {
  engine::SceneObject dormant("Template");
  engine::KeptLookup<Tone> kept;
  // This empty answer must not stick: the component added next has to be found at once.
  EXPECT_EQ(kept.Of(dormant), nullptr);
  Tone& tone = dormant.AddComponent<Tone>("late");
  EXPECT_EQ(kept.Of(dormant), &tone);
}

}  // namespace
}  // namespace test
