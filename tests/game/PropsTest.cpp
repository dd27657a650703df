// The props that react when the player's car hits them, and the free drive's finish line.
#include <gtest/gtest.h>

#include "core/SpineFixture.h"
#include "engine/graphics/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kits/vehicle/CarController.h"
#include "src/game/CollidableObject.h"
#include "src/game/Finish.h"

namespace test {
namespace {

using Korvane::Game::CollidableObject;

// A 0.6 m crate at (5, 0, 0) at a scale of 0.012, so its sphere reaches 1.2 m, with two
// clips of one second; a car tagged "Player" far from it; a loose box without a car controller; a
// finish line at (0, 0, 30).
class PropsTest : public SpineFixture {
 protected:
  void LoadStreet() {
    Load("Street", [this](engine::Scene& scene) {
      engine::SceneObject& crate = scene.CreateRoot("Crate");
      crate.GetTransform().SetPosition({5, 0.3f, 0});
      crate.GetTransform().SetLocalScale(engine::Vec3{0.012f});
      // 50 units at a scale of 0.012 make 0.6 m, so the box reaches 0.3 m from its centre and,
      // centred at y = 0.3, rests on the ground.
      crate.AddComponent<engine::BoxCollider>(engine::Vec3{50, 50, 50});
      sound = &crate.AddComponent<engine::AudioSource>();
      particles = &crate.AddComponent<engine::ParticleSystem>();
      prop = &crate.AddComponent<CollidableObject>(
          std::vector<engine::AudioClip>{{"Thud", 1}, {"Crash", 1}});

      engine::SceneObject& carObject = scene.CreateRoot("Car");
      carObject.SetTag("Player");
      car = &carObject.AddComponent<vehicle::CarController>();
      body = &carObject.AddComponent<engine::Rigidbody>();
      body->mass = 1200;
      // Reaches 0.9 m to each side and 2.2 m to front and back of the car's position; the
      // distances in the tests below are worked out from these.
      carBox = &carObject.AddComponent<engine::BoxCollider>(engine::Vec3{1.8f, 1.4f, 4.4f},
                                                            engine::Vec3{0, 0.7f, 0});

      engine::SceneObject& ballObject = scene.CreateRoot("Ball");
      ballObject.GetTransform().SetPosition({20, 0, 20});
      ball = &ballObject.AddComponent<engine::Rigidbody>();
      ballObject.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1}, engine::Vec3{0, 0.5f, 0});

      finishWindow = &scene.CreateRoot("FinishWindow");
      finishWindow->SetActive(false);
      engine::SceneObject& line = scene.CreateRoot("FinishLine");
      line.GetTransform().SetPosition({0, 0, 30});
      // Half a metre deep each way, so the trigger covers z from 29.5 to 30.5.
      line.AddComponent<engine::BoxCollider>(engine::Vec3{10, 3, 1}, engine::Vec3{0, 1.5f, 0})
          .isTrigger = true;
      line.AddComponent<Korvane::Game::Finish>(*finishWindow);
    });
    Place(-20, 0);
    Frames(1);
  }
  // Moves the car through its body, without speed and unrotated, so its length lies along z.
  void Place(float x, float z) { body->PlaceAtRest({x, 0, z}, engine::Quat{1, 0, 0, 0}); }
  // Calls the prop's handler directly instead of letting physics find a contact, so several hits
  // can fall within one frame. The car's tag is changed for the call only and put back to
  // "Player", which later frames rely on.
  void HitBy(const std::string& tag) {
    carBox->Object().SetTag(tag);
    engine::Contact contact;
    contact.collider = prop->GetComponent<engine::BoxCollider>();
    contact.other = carBox;
    prop->OnCollisionBegan(contact);
    carBox->Object().SetTag("Player");
  }
  // Searches anew on each call and gives null once the crate is removed. From then on prop, sound
  // and particles must not be used, as they point into that crate.
  engine::SceneObject* Crate() const { return engine::SceneManager::Active()->Find("Crate"); }

  CollidableObject* prop = nullptr;
  engine::AudioSource* sound = nullptr;
  engine::ParticleSystem* particles = nullptr;
  vehicle::CarController* car = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Rigidbody* ball = nullptr;
  engine::BoxCollider* carBox = nullptr;
  engine::SceneObject* finishWindow = nullptr;
};

TEST_F(PropsTest, TheTriggerSphereIsAddedBeforeTheFirstFrame) {
  LoadStreet();
  auto* sphere = Crate()->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_EQ(sphere->radius, CollidableObject::SphereRadius);
}

// Three hits in one frame give three particle plays but one sound, "Thud". 61 frames outlast the
// one-second clip, so the fourth hit plays "Crash". The fifth finds no clip left and adds
// particles only: five plays, two sounds.
TEST_F(PropsTest, HitsDuringAClipPlayParticlesOnlyAndTheNextSoundTakesTheNextClip) {
  LoadStreet();
  for (int i = 0; i < 3; ++i) HitBy("Player");
  EXPECT_EQ(particles->PlayCount(), 3);
  EXPECT_EQ(sound->PlayCount(), 1);
  EXPECT_EQ(sound->clip.name, "Thud");
  EXPECT_TRUE(prop->IsPlayingSound());
  Frames(61);
  EXPECT_FALSE(prop->IsPlayingSound());
  HitBy("Player");
  EXPECT_EQ(sound->PlayCount(), 2);
  EXPECT_EQ(sound->clip.name, "Crash");
  Frames(61);
  HitBy("Player");  // every clip was taken: nothing wraps to the first
  EXPECT_EQ(sound->PlayCount(), 2);
  EXPECT_EQ(particles->PlayCount(), 5);
}

TEST_F(PropsTest, OnlyThePlayersTagMakesItReact) {
  LoadStreet();
  HitBy("Untagged");
  EXPECT_EQ(particles->PlayCount(), 0);
  EXPECT_FALSE(prop->WasCollision());
}

TEST_F(PropsTest, PassingByWithoutAHitLeavesThePropInPlace) {
  LoadStreet();
  // The front is at z = 3.2 - 2.2 = 1.0: within the sphere's 1.2 m but 0.7 m short of the crate's
  // face at 0.3.
  Place(5, 3.2f);  // inside the 1.2 m sphere, clear of the crate's box
  Frames(2);
  // Leaves the sphere again. Leaving removes a prop only after a hit, so this one has to remain.
  Place(-20, 0);
  Frames(2);
  EXPECT_NE(Crate(), nullptr);
  EXPECT_FALSE(prop->WasCollision());
}

TEST_F(PropsTest, APropHitAndThenLeftBehindIsRemoved) {
  LoadStreet();
  // Now the front is at 2.4 - 2.2 = 0.2, which is 0.1 m inside the crate's face.
  Place(5, 2.4f);  // the car's front overlaps the crate
  Frames(2);
  ASSERT_TRUE(prop->WasCollision());
  // The overlap lasts two frames yet counts as one hit.
  EXPECT_EQ(particles->PlayCount(), 1);
  EXPECT_NE(Crate(), nullptr) << "still touching: it stays";
  Place(-20, 0);
  Frames(2);
  EXPECT_EQ(Crate(), nullptr);
}

TEST_F(PropsTest, TheFinishLineStopsTheEngineOfACarThatCrossesIt) {
  LoadStreet();
  // Kept for comparison: the finish takes away the engine's power and leaves the top speed as it
  // was.
  const float top = car->topSpeed;
  // The car spans z from 26.8 to 31.2 and so covers the whole depth of the trigger.
  Place(0, 29);
  Frames(2);
  EXPECT_TRUE(finishWindow->ActiveSelf());
  EXPECT_EQ(car->enginePower, 0);
  EXPECT_EQ(car->topSpeed, top);
}

TEST_F(PropsTest, TheFinishLineIgnoresBodiesWithoutACarController) {
  LoadStreet();
  // In the middle of the trigger, so it is the lack of a car controller, not distance, that keeps
  // the window hidden.
  ball->PlaceAtRest({0, 0, 30}, engine::Quat{1, 0, 0, 0});
  Frames(2);
  EXPECT_FALSE(finishWindow->ActiveSelf());
}

}  // namespace
}  // namespace test
