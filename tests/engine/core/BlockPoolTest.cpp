// The pool behind scene objects and components: freed blocks come back for the same size
// class, live blocks never share bytes, and every block is aligned for any scalar.
#include "engine/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace test {
namespace {

namespace pool = engine::block_pool;

struct Live {
  unsigned char* bytes;
  std::size_t size;
  unsigned char fill;
};

TEST(BlockPoolTest, LiveBlocksKeepTheirOwnBytesAndAreAligned) {
  const std::size_t sizes[] = {1,   8, 16, 17, 40, 100, 300, pool::kLargest, pool::kLargest + 1,
                               4096};
  std::vector<Live> live;
  // Enough blocks to need several chunks, freed and made again in between.
  for (int round = 0; round < 400; ++round) {
    for (const std::size_t size : sizes) {
      auto* bytes = static_cast<unsigned char*>(pool::Allocate(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0u) << size;
      const auto fill = static_cast<unsigned char>(live.size() * 7 + 1);
      std::memset(bytes, fill, size);
      live.push_back({bytes, size, fill});
    }
    if (round % 3 == 2) {
      pool::Free(live[live.size() / 2].bytes, live[live.size() / 2].size);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(live.size() / 2));
    }
  }
  for (const Live& block : live) {
    for (std::size_t i = 0; i < block.size; ++i)
      ASSERT_EQ(block.bytes[i], block.fill)
          << "a block of " << block.size << " bytes was overwritten";
    pool::Free(block.bytes, block.size);
  }
}

TEST(BlockPoolTest, AFreedBlockIsHandedOutAgainForItsSizeClass) {
  if (!pool::kPooled) GTEST_SKIP() << "sanitizer builds use the general allocator";
  void* first = pool::Allocate(40);
  void* second = pool::Allocate(40);
  pool::Free(first, 40);
  // Another size in the same class of 16 bytes gets it; a size of another class does not.
  void* other = pool::Allocate(72);
  void* again = pool::Allocate(33);
  EXPECT_NE(other, first);
  EXPECT_EQ(again, first);
  pool::Free(again, 33);
  pool::Free(second, 40);
  pool::Free(other, 72);
}

// Vectors regrow through every size class and past the largest; two growing side by side
// must never be handed each other's blocks.
TEST(BlockPoolTest, PooledVectorsKeepTheirItemsThroughEveryRegrowth) {
  engine::PooledVector<std::uint64_t> odd, even;
  for (std::uint64_t i = 0; i < 300; ++i) {
    odd.push_back(2 * i + 1);
    even.push_back(2 * i);
    if (i % 50 == 49) engine::PooledVector<std::uint64_t>(odd).swap(odd);  // a shrunk copy
  }
  for (std::uint64_t i = 0; i < 300; ++i) {
    ASSERT_EQ(odd[i], 2 * i + 1);
    ASSERT_EQ(even[i], 2 * i);
  }
}

}  // namespace
}  // namespace test
