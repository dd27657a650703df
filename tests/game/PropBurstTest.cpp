// The props' particle bursts from the scene's pool: placed where the hit prop stands, in
// its colour, playing on after the prop is gone, back in the pool once played.
#include "src/game/PropBurst.h"

#include <gtest/gtest.h>

#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/Destroy.h"
#include "engine/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "src/ui/ObjectPool.h"

namespace test {
namespace {

using Korvane::Game::BurstOnHit;

constexpr engine::Color kPropColour{0.2f, 0.4f, 0.6f, 1};

class PropBurstTest : public SpineFixture {
 protected:
  // A pool of two half-second bursts, a prop at (3, 1, 2), a car tagged "Player" and a
  // loose box.
  void LoadStreet(bool withPool = true) {
    Load("Street", [this, withPool](engine::Scene& scene) {
      if (withPool) {
        auto& pool =
            scene.CreateRoot(BurstOnHit::PoolName).AddComponent<Korvane::Game::ObjectPool>();
        pool.ObjectToPool = &burst_;
        pool.AmountToPool = 2;
      }
      prop = &scene.CreateRoot("Bin");
      prop->GetTransform().SetPosition({3, 1, 2});
      prop->AddComponent<BurstOnHit>(kPropColour, 0.18f);
      auto& car = scene.CreateRoot("Car");
      car.SetTag("Player");
      carBox = &car.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1});
      looseBox = &scene.CreateRoot("Box").AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1});
    });
    Frames(1);
  }
  void HitBy(engine::Collider& other) {
    engine::Contact contact;
    contact.other = &other;
    prop->GetComponent<BurstOnHit>()->OnCollisionBegan(contact);
  }
  engine::SceneObject& Burst(int number) {
    return *engine::SceneManager::Active()->Find("Burst" + std::to_string(number));
  }

  engine::SceneObject* prop = nullptr;
  engine::BoxCollider* carBox = nullptr;
  engine::BoxCollider* looseBox = nullptr;

 private:
  engine::Template burst_{"Burst", [](engine::SceneObject& root) {
                            root.AddComponent<engine::ParticleSystem>().duration = 0.5f;
                            root.AddComponent<Korvane::Game::PooledBurst>();
                          }};
};

TEST_F(PropBurstTest, AHitByTheCarPlaysABurstWhereThePropStandsThatOutlivesIt) {
  LoadStreet();
  HitBy(*looseBox);
  EXPECT_FALSE(Burst(1).ActiveSelf());

  HitBy(*carBox);
  ASSERT_TRUE(Burst(1).ActiveSelf());
  const auto* particles = Burst(1).GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_EQ(particles->color, kPropColour);
  EXPECT_EQ(particles->size, 0.18f);
  EXPECT_EQ(Burst(1).GetTransform().Position(), engine::Vec3(3, 1, 2));

  engine::Destroy(*prop);
  Frames(20);
  EXPECT_TRUE(Burst(1).ActiveSelf());
  EXPECT_TRUE(particles->IsPlaying());
  Frames(15);  // past half a second: back in the pool
  EXPECT_FALSE(Burst(1).ActiveSelf());
}

TEST_F(PropBurstTest, WithEveryBurstInUseAHitShowsNoneUntilOneIsBack) {
  LoadStreet();
  HitBy(*carBox);
  Frames(6);
  HitBy(*carBox);
  HitBy(*carBox);  // both bursts are playing
  EXPECT_TRUE(Burst(1).ActiveSelf());
  EXPECT_TRUE(Burst(2).ActiveSelf());
  EXPECT_EQ(Burst(1).GetComponent<engine::ParticleSystem>()->PlayCount(), 1);
  Frames(26);  // the first has ended, the second plays on
  EXPECT_FALSE(Burst(1).ActiveSelf());
  EXPECT_TRUE(Burst(2).ActiveSelf());
  HitBy(*carBox);
  EXPECT_TRUE(Burst(1).ActiveSelf());
  EXPECT_EQ(Burst(1).GetComponent<engine::ParticleSystem>()->PlayCount(), 2);
}

TEST_F(PropBurstTest, WithoutAPoolHitsShowNothingAndSaySoOnce) {
  LoadStreet(/*withPool=*/false);
  HitBy(*carBox);
  HitBy(*carBox);
  int warnings = 0;
  for (const auto& line : engine::Log::Lines())
    if (line.text.find("finds no pool named PropBurstPool") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace test
