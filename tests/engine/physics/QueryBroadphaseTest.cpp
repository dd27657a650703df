// Rays, box sweeps and box tests look up the broadphase's fixed set by the cells of the
// ground its boxes cover, with the unbounded ground looked at apart: they must meet exactly
// what the broadphase's own walk meets, also after something in the fixed set was moved,
// removed or joined it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/QueryBroadphase.h"
#include "engine/physics/SolverParts.h"

namespace test {
namespace {

using engine::Quat;
using engine::Vec3;
namespace solver = engine::solver;

// One collision world with the ground plane, a street of fixed boxes and a few moving
// boxes, on the broadphase it is given.
class World {
 public:
  explicit World(std::unique_ptr<btBroadphaseInterface> broadphase)
      : broadphase_(std::move(broadphase)),
        world_(&dispatcher_, broadphase_.get(), &configuration_) {
    // As in the game: only what moves gets a new box each pass.
    world_.setForceUpdateAllAabbs(false);
    Add(ground_, groundShape_, btTransform::getIdentity(), solver::kGround, solver::kGroundMeets,
        false);
    for (int i = 0; i < 24; ++i) {
      const float x = static_cast<float>(i % 6) * 7 - 17;
      const float z = static_cast<float>(i / 6) * 9 - 13;
      AddBox({1 + 0.1f * static_cast<float>(i % 5), 1.5f, 2}, {x, 1.5f, z}, solver::kScenery,
             false);
    }
    AddBox({30, 0.1f, 0.2f}, {0, 0.1f, 0.9f}, solver::kScenery, false);  // a long kerb
    for (int i = 0; i < 3; ++i)
      AddBox({0.9f, 0.7f, 2.1f}, {static_cast<float>(i) * 7 - 13.5f, 0.7f, 3}, solver::kBodies,
             true);
  }

  // The passes of some steps: what stays put long enough joins the fixed tree.
  void Settle() {
    for (int i = 0; i < 4; ++i) world_.performDiscreteCollisionDetection();
  }

  btCollisionObject& Object(std::size_t index) { return *objects_[index]; }
  std::size_t Count() const { return objects_.size(); }
  int IndexOf(const btCollisionObject* object) const {
    const auto found = std::find_if(objects_.begin(), objects_.end(),
                                    [&](const auto& owned) { return owned.get() == object; });
    return found == objects_.end() ? -1 : static_cast<int>(found - objects_.begin());
  }

  void Move(std::size_t index, Vec3 position) {
    btCollisionObject& object = Object(index);
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), engine::ToBt(position)));
    world_.updateSingleAabb(&object);
  }
  void Remove(std::size_t index) { world_.removeCollisionObject(&Object(index)); }

  std::optional<solver::RayHit> Ray(Vec3 from, Vec3 to) const {
    return solver::NearestRayHit(world_, from, to, solver::kBodies | solver::kScenery);
  }
  std::optional<solver::RayHit> Sweep(Vec3 halfSize, Quat turn, Vec3 from, Vec3 to,
                                      const btCollisionObject* skip) const {
    return solver::NearestBoxHit(world_, halfSize, turn, from, to,
                                 solver::kBodies | solver::kScenery, skip);
  }
  // Indices of everything whose box the broadphase finds overlapping low..high, sorted.
  std::vector<int> Near(Vec3 low, Vec3 high) {
    struct Found : btBroadphaseAabbCallback {
      explicit Found(std::vector<const btCollisionObject*>& objects) : objects(objects) {}
      bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
      }
      std::vector<const btCollisionObject*>& objects;
    };
    std::vector<const btCollisionObject*> objects;
    Found found(objects);
    broadphase_->aabbTest(engine::ToBt(low), engine::ToBt(high), found);
    std::vector<int> indices;
    for (const btCollisionObject* object : objects) indices.push_back(IndexOf(object));
    std::sort(indices.begin(), indices.end());
    return indices;
  }

 private:
  void AddBox(Vec3 half, Vec3 at, int group, bool moving) {
    shapes_.push_back(std::make_unique<btBoxShape>(engine::ToBt(half)));
    objects_.push_back(std::make_unique<btCollisionObject>());
    Add(*objects_.back(), *shapes_.back(),
        btTransform(btQuaternion::getIdentity(), engine::ToBt(at)), group,
        group == solver::kBodies ? solver::kBodiesMeet : solver::kSceneryMeets, moving);
  }
  void Add(btCollisionObject& object, btCollisionShape& shape, const btTransform& pose, int group,
           int mask, bool moving) {
    object.setCollisionShape(&shape);
    object.setWorldTransform(pose);
    if (!moving) {
      object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      object.forceActivationState(ISLAND_SLEEPING);
    } else {
      object.forceActivationState(DISABLE_DEACTIVATION);
    }
    world_.addCollisionObject(&object, group, mask);
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  btCollisionWorld world_;
  btStaticPlaneShape groundShape_{{0, 1, 0}, 0};
  btCollisionObject ground_;
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

class QueryBroadphaseTest : public ::testing::Test {
 protected:
  QueryBroadphaseTest()
      : plain_(std::make_unique<btDbvtBroadphase>()),
        query_(std::make_unique<solver::QueryBroadphase>()) {
    plain_.Settle();
    query_.Settle();
  }

  // The same queries of both worlds, every answer compared bit for bit; returns how many
  // met something, so that a table that meets nothing cannot pass unnoticed.
  int ExpectSameAnswers(const std::string& when) {
    int hits = 0;
    const auto same = [&](const std::optional<solver::RayHit>& a,
                          const std::optional<solver::RayHit>& b, const std::string& what) {
      ASSERT_EQ(a.has_value(), b.has_value()) << when << ": " << what;
      if (!a) return;
      ++hits;
      EXPECT_EQ(plain_.IndexOf(a->object), query_.IndexOf(b->object)) << when << ": " << what;
      EXPECT_EQ(a->child, b->child) << when << ": " << what;
      EXPECT_EQ(a->fraction, b->fraction) << when << ": " << what;
      EXPECT_EQ(a->point, b->point) << when << ": " << what;
      EXPECT_EQ(a->normal, b->normal) << when << ": " << what;
    };
    // Wheel rays straight down, camera rays along and across the street, long rays over
    // all of it, rays starting inside a box, and rays that meet nothing.
    for (float x = -20; x <= 20; x += 2.5f) {
      for (float z = -16; z <= 16; z += 4) {
        const Vec3 at{x, 0.9f, z};
        const std::string where = "at " + std::to_string(x) + "," + std::to_string(z);
        same(plain_.Ray(at, at - Vec3(0, 0.8f, 0)), query_.Ray(at, at - Vec3(0, 0.8f, 0)),
             "down " + where);
        same(plain_.Ray(at, at + Vec3(6, 1.5f, 3)), query_.Ray(at, at + Vec3(6, 1.5f, 3)),
             "camera " + where);
        same(plain_.Ray(at, at + Vec3(-2, 0, -9)), query_.Ray(at, at + Vec3(-2, 0, -9)),
             "along " + where);
        const Quat turn = glm::angleAxis(0.3f * x, Vec3(0, 1, 0));
        const Vec3 ahead = turn * Vec3(0, 0, 2.5f);
        same(plain_.Sweep({0.9f, 0.5f, 0.01f}, turn, at, at + ahead, nullptr),
             query_.Sweep({0.9f, 0.5f, 0.01f}, turn, at, at + ahead, nullptr), "sweep " + where);
      }
    }
    same(plain_.Ray({-40, 1, -30}, {40, 2, 30}), query_.Ray({-40, 1, -30}, {40, 2, 30}),
         "across everything");
    same(plain_.Ray({0, 50, 0}, {0, 40, 0}), query_.Ray({0, 50, 0}, {0, 40, 0}), "in the sky");
    // Past the moving box it starts in, as the parking sensors sweep past their own car.
    const Vec3 inCar{-13.5f, 0.7f, 3};
    same(plain_.Sweep({0.9f, 0.5f, 0.01f}, Quat(1, 0, 0, 0), inCar, inCar + Vec3(0, 0, -12),
                      &plain_.Object(25)),
         query_.Sweep({0.9f, 0.5f, 0.01f}, Quat(1, 0, 0, 0), inCar, inCar + Vec3(0, 0, -12),
                      &query_.Object(25)),
         "sweep out of a moving box");
    for (const auto& [low, high] : {std::pair(Vec3(-18, 0, -14), Vec3(-16, 2, -12)),
                                    std::pair(Vec3(-1, -1, -1), Vec3(1, 1, 1)),
                                    std::pair(Vec3(-60, 5, -60), Vec3(60, 9, 60))})
      EXPECT_EQ(plain_.Near(low, high), query_.Near(low, high)) << when << ": box test";
    return hits;
  }

  World plain_;
  World query_;
};

TEST_F(QueryBroadphaseTest, MeetsWhatThePlainBroadphaseMeets) {
  EXPECT_GT(ExpectSameAnswers("settled"), 100);
}

TEST_F(QueryBroadphaseTest, AFixedBoxMovedOrRemovedAfterTheCellsWereFiledIsSeen) {
  ASSERT_GT(ExpectSameAnswers("before"), 100);
  const Vec3 wheel{-17, 3.5f, -13};  // right above fixed box 0
  ASSERT_EQ(query_.IndexOf(query_.Ray(wheel, wheel - Vec3(0, 0.8f, 0))->object), 0);

  for (World* world : {&plain_, &query_}) world->Move(0, {-17, 1.5f, 30});
  EXPECT_FALSE(query_.Ray(wheel, wheel - Vec3(0, 0.8f, 0)).has_value()) << "moved away";
  const Vec3 there{-17, 3.5f, 30};
  EXPECT_EQ(query_.IndexOf(query_.Ray(there, there - Vec3(0, 1, 0))->object), 0) << "moved here";
  ExpectSameAnswers("moved, not yet settled");
  for (World* world : {&plain_, &query_}) world->Settle();
  ExpectSameAnswers("moved and settled again");

  const Vec3 second{-10, 3.5f, -13};  // above fixed box 1
  ASSERT_EQ(query_.IndexOf(query_.Ray(second, second - Vec3(0, 0.8f, 0))->object), 1);
  for (World* world : {&plain_, &query_}) world->Remove(1);
  EXPECT_FALSE(query_.Ray(second, second - Vec3(0, 0.8f, 0)).has_value()) << "removed";
  ExpectSameAnswers("removed");
}

TEST_F(QueryBroadphaseTest, AMovingBoxThatComesToRestIsStillMet) {
  // Moved once and then left alone, a body's box passes to the fixed tree a few passes
  // later; moved again, it leaves it.
  const Vec3 wheel{5, 2.5f, 20};
  for (World* world : {&plain_, &query_}) {
    world->Move(25, {5, 0.7f, 20});
    world->Object(25).forceActivationState(ISLAND_SLEEPING);
  }
  EXPECT_EQ(query_.IndexOf(query_.Ray(wheel, wheel - Vec3(0, 2, 0))->object), 25);
  for (World* world : {&plain_, &query_}) world->Settle();
  EXPECT_EQ(query_.IndexOf(query_.Ray(wheel, wheel - Vec3(0, 2, 0))->object), 25) << "at rest";
  ExpectSameAnswers("at rest");
  for (World* world : {&plain_, &query_}) world->Move(25, {5, 0.7f, 25});
  EXPECT_FALSE(query_.Ray(wheel, wheel - Vec3(0, 2, 0)).has_value()) << "moved on";
  ExpectSameAnswers("moved on");
}

}  // namespace
}  // namespace test
