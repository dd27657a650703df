#include "engine/BlockPool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine::block_pool {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kLargest / kGrain + 1> free{};  // by size class
  std::vector<std::unique_ptr<std::byte[]>> chunks;
  std::byte* cursor = nullptr;
  std::byte* end = nullptr;
};

// One per thread, so no block is handed out twice without a lock; a block freed on another
// thread joins that thread's lists, which is safe because chunks are never given back. Never
// destroyed: objects of static scenes may be freed after every other static is gone.
Pool& ThePool() {
  thread_local Pool* pool = nullptr;
  if (!pool) pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) {
  return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* Allocate(std::size_t size) {
  if (!kPooled || size > kLargest || size == 0) return ::operator new(size);
  Pool& pool = ThePool();
  const std::size_t sizeClass = ClassOf(size);
  if (FreeBlock* block = pool.free[sizeClass]) {
    pool.free[sizeClass] = block->next;
    return block;
  }
  const std::size_t bytes = sizeClass * kGrain;
  if (static_cast<std::size_t>(pool.end - pool.cursor) < bytes) {
    // What is left of the old chunk stays unused: at most one block's worth.
    pool.chunks.push_back(std::make_unique<std::byte[]>(kChunkBytes));
    pool.cursor = pool.chunks.back().get();
    pool.end = pool.cursor + kChunkBytes;
  }
  void* block = pool.cursor;
  pool.cursor += bytes;
  return block;
}

void Free(void* block, std::size_t size) {
  if (!block) return;
  if (!kPooled || size > kLargest || size == 0) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  const std::size_t sizeClass = ClassOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[sizeClass];
  pool.free[sizeClass] = freed;
}

}  // namespace engine::block_pool
