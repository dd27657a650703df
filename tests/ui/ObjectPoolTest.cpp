/*
 * Checks a pool that fills up with inactive copies of a template and then hands out the first one
 * that is not active. Activity alone marks a copy as in use: taking one changes nothing until the
 * caller activates it, and returning it deactivates it. Burst counts the copies whose components
 * have run, which shows when a copy comes to life.
 */
#include "src/ui/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace test {
namespace {

using Korvane::Game::ObjectPool;

// Counts the copies whose components have run.
struct Burst : engine::Component {
  static inline int created = 0;
  void OnCreated() override { ++created; }
};

class ObjectPoolTest : public SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    // The counter is static and would otherwise carry over from the test before.
    Burst::created = 0;
  }

  ObjectPool& LoadPool(int amount) {
    ObjectPool* pool = nullptr;
    Load("Pool", [&](engine::Scene& scene) {
      pool = &scene.CreateRoot("Pool").AddComponent<Korvane::Game::TreesParticlesPool>();
      // Set inside the builder, so that both fields are in place when the pool makes its copies.
      pool->ObjectToPool = &burst_;
      pool->AmountToPool = amount;
    });
    Frames(1);
    return *pool;
  }

 private:
  // The pool is given this template's address, so it is a member and lasts as long as the test.
  engine::Template burst_{"Burst", [](engine::SceneObject& root) {
                            root.GetTransform().SetPosition({0, 4, 0});
                            root.AddComponent<Burst>();
                          }};
};

TEST_F(ObjectPoolTest, MakesItsCopiesInactiveAtTheTopLevelBeforeTheFirstFrame) {
  ObjectPool& pool = LoadPool(3);
  EXPECT_EQ(pool.SharedInstance(), &pool);
  ASSERT_EQ(pool.PooledObjects.size(), 3u);
  // Names are numbered from 1, so index 2 is Burst3.
  EXPECT_EQ(pool.PooledObjects[2]->Name(), "Burst3");
  for (engine::SceneObject* copy : pool.PooledObjects) {
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), engine::Vec3(0, 4, 0));
  }
  EXPECT_EQ(Burst::created, 0);  // a copy first runs when it is taken
}

TEST_F(ObjectPoolTest, HandsOutTheFirstFreeCopyAndNothingWhenAllAreInUse) {
  ObjectPool& pool = LoadPool(3);
  auto& copies = pool.PooledObjects;
  EXPECT_EQ(pool.GetPooledObject(), copies[0]);
  EXPECT_EQ(pool.GetPooledObject(), copies[0]);  // taking does not activate
  copies[0]->SetActive(true);
  copies[2]->SetActive(true);
  EXPECT_EQ(pool.GetPooledObject(), copies[1]);
  copies[1]->SetActive(true);
  EXPECT_EQ(pool.GetPooledObject(), nullptr);
  EXPECT_EQ(pool.PooledObjects.size(), 3u);  // it never grows
  // One for each copy's first activation.
  EXPECT_EQ(Burst::created, 3);

  pool.ReturnObjectToPool(copies[2]);
  EXPECT_FALSE(copies[2]->ActiveSelf());
  EXPECT_EQ(pool.GetPooledObject(), copies[2]);
}

TEST_F(ObjectPoolTest, APoolWithNothingToCopyStaysEmptyAndSaysSo) {
  Load("Pool", [&](engine::Scene& scene) {
    scene.CreateRoot("Pool").AddComponent<ObjectPool>().AmountToPool = 2;
  });
  Frames(1);
  auto* pool = engine::SceneManager::Active()->Find("Pool")->GetComponent<ObjectPool>();
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  EXPECT_NE(engine::Log::Lines().back().text.find("has nothing to copy"), std::string::npos);
}

}  // namespace
}  // namespace test
