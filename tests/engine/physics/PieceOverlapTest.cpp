// Triggers' overlap tests answer boxes and spheres in closed form away from touching: the
// answer must be the general distance test's, from deep inside through the touching
// distance to far apart, at any turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PieceOverlap.h"

namespace test {
namespace {

using engine::solver::ConvexOverlap;
using engine::solver::PiecesOverlap;

struct Piece {
  std::string name;
  std::shared_ptr<btConvexShape> shape;
};

std::vector<Piece> Pieces() {
  return {
      {"ball", std::make_shared<btSphereShape>(0.5f)},
      {"big ball", std::make_shared<btSphereShape>(2.0f)},
      {"cube", std::make_shared<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))},
      {"plank", std::make_shared<btBoxShape>(btVector3(1, 0.25f, 2))},
      {"sheet", std::make_shared<btBoxShape>(btVector3(0.02f, 1, 1))},
  };
}

btTransform Turned(btScalar yaw, btScalar pitch, btScalar roll, const btVector3& at) {
  btQuaternion turn;
  turn.setEulerZYX(roll, yaw, pitch);
  return btTransform(turn, at);
}

TEST(PieceOverlapTest, AgreesWithTheGeneralTestFromInsideToFarApart) {
  const std::vector<Piece> pieces = Pieces();
  const btTransform turns[] = {
      Turned(0, 0, 0, {0, 0, 0}),
      Turned(0.785398f, 0.615480f, 0, {0, 0, 0}),  // a corner first
      Turned(0.3f, 1.1f, -0.7f, {0, 0, 0}),
  };
  const btVector3 directions[] = {btVector3(1, 0, 0), btVector3(1, 1, 1).normalized(),
                                  btVector3(0.2f, -1, 0.4f).normalized()};
  int overlapping = 0, apart = 0;
  for (const Piece& a : pieces) {
    for (const Piece& b : pieces) {
      for (const btTransform& turn : turns) {
        for (const btVector3& direction : directions) {
          const btTransform at = Turned(0.2f, 0, 0.1f, {1, 2, 3});
          // From both centres together out to 5 m, in steps of 7 mm: some fall within
          // millimetres of touching, others just beyond the band left to the general test.
          for (int step = 0; step <= 700; ++step) {
            btTransform bt = turn;
            bt.setOrigin(at.getOrigin() + direction * (step * 0.007f));
            const bool general = ConvexOverlap(*a.shape, at, *b.shape, bt);
            ASSERT_EQ(PiecesOverlap(*a.shape, at, *b.shape, bt), general)
                << a.name << " against " << b.name << " at " << step * 0.007f << " m";
            (general ? overlapping : apart) += 1;
          }
        }
      }
    }
  }
  EXPECT_GT(overlapping, 10000);
  EXPECT_GT(apart, 10000);
}

// Faces flush against each other, as a trigger standing on a pavement slab: touching, with
// rounding deciding either way; both tests must still give the same answer.
TEST(PieceOverlapTest, FlushFacesGetTheGeneralTestsAnswer) {
  const btBoxShape line(btVector3(7, 1.5f, 0.8f));
  const btBoxShape slab(btVector3(3, 0.075f, 3));
  for (int i = 0; i < 200; ++i) {
    const btScalar x = -10 + i * 0.1f;
    const btTransform lineAt(btQuaternion::getIdentity(), {x, 1.5f, 2.3f});
    const btTransform slabAt(btQuaternion::getIdentity(), {0.3f, -0.075f, 0});
    EXPECT_EQ(PiecesOverlap(line, lineAt, slab, slabAt), ConvexOverlap(line, lineAt, slab, slabAt))
        << "line at x = " << x;
  }
}

TEST(PieceOverlapTest, ClearCasesAnswerAsExpected) {
  const btSphereShape ball(1);
  const btBoxShape cube(btVector3(1, 1, 1));
  const btTransform origin = btTransform::getIdentity();
  const auto at = [](btScalar x) { return btTransform(btQuaternion::getIdentity(), {x, 0, 0}); };
  EXPECT_TRUE(PiecesOverlap(ball, origin, ball, at(1.5f)));
  EXPECT_FALSE(PiecesOverlap(ball, origin, ball, at(2.5f)));
  EXPECT_TRUE(PiecesOverlap(ball, origin, cube, at(1.5f)));
  EXPECT_FALSE(PiecesOverlap(cube, origin, ball, at(2.5f)));
  EXPECT_TRUE(PiecesOverlap(cube, origin, cube, at(1.9f)));
  EXPECT_FALSE(PiecesOverlap(cube, origin, cube, at(2.1f)));
  // Corner to corner along the diagonal: the boxes' faces are 0.3 m apart on every
  // axis, the corners 0.52 m.
  const btTransform diagonal(btQuaternion::getIdentity(), {2.3f, 2.3f, 2.3f});
  EXPECT_FALSE(PiecesOverlap(cube, origin, cube, diagonal));
}

}  // namespace
}  // namespace test
