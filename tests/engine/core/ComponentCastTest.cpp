// The cast table must give dynamic_cast's answer for every pair of component class and
// asked-for type, whichever pair is asked first, and the same pointer for a type that sits
// beside Component in its class.
#include "engine/ComponentCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"

namespace test {
namespace {

class Shape : public engine::Component {};
class Round : public Shape {};
class Square : public Shape {};
class Plain : public engine::Component {};

// An interface beside Component: its pointer is not the component's.
class Clickable {
 public:
  virtual ~Clickable() = default;
  int clicks = 0;
};
class Knob : public Round, public Clickable {};

template <class T>
void ExpectSameAsDynamicCast(const std::vector<engine::Component*>& components) {
  for (engine::Component* component : components)
    EXPECT_EQ(engine::ComponentCast<T>(component), dynamic_cast<T*>(component))
        << component->TypeName() << " as " << typeid(T).name();
}

void ExpectEveryTypeAsDynamicCast(const std::vector<engine::Component*>& components) {
  ExpectSameAsDynamicCast<Shape>(components);
  ExpectSameAsDynamicCast<Round>(components);
  ExpectSameAsDynamicCast<Square>(components);
  ExpectSameAsDynamicCast<Plain>(components);
  ExpectSameAsDynamicCast<Knob>(components);
  ExpectSameAsDynamicCast<Clickable>(components);
}

TEST(ComponentCastTest, EveryPairGivesDynamicCastsAnswerFirstAndFromTheTable) {
  engine::SceneObject object("Holder");
  std::vector<engine::Component*> components{
      &object.AddComponent<Round>(), &object.AddComponent<Square>(), &object.AddComponent<Plain>(),
      &object.AddComponent<Knob>(), &object.AddComponent<Round>()};
  // The first pass fills the table, the second (backwards) is answered from it.
  ExpectEveryTypeAsDynamicCast(components);
  ExpectEveryTypeAsDynamicCast({components.rbegin(), components.rend()});
  EXPECT_EQ(engine::ComponentCast<Shape>(nullptr), nullptr);
}

TEST(ComponentCastTest, LookupsOfAnObjectFindTheFirstOfEachType) {
  engine::SceneObject object("Holder");
  Plain& plain = object.AddComponent<Plain>();
  Knob& knob = object.AddComponent<Knob>();
  Square& square = object.AddComponent<Square>();
  EXPECT_EQ(object.GetComponent<Plain>(), &plain);
  EXPECT_EQ(object.GetComponent<Shape>(), &knob);
  EXPECT_EQ(object.GetComponent<Square>(), &square);
  Clickable* clickable = object.GetComponent<Clickable>();
  ASSERT_EQ(clickable, static_cast<Clickable*>(&knob));
  clickable->clicks = 3;
  EXPECT_EQ(knob.clicks, 3);
  EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&knob, &square}));
  EXPECT_EQ(object.GetComponent<Round>(), &knob);
}

}  // namespace
}  // namespace test
