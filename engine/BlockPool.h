#pragma once
// Memory for scene objects, components and their lists. A city scene makes and frees some thousands
// of them at every load; the pool keeps each freed block on a list by size and hands it out again,
// a few instructions where the general allocator's search and merging of free chunks cost a
// hundred. Each thread has its own pool. Sanitizer builds take every block from the
// general allocator, so a use after free is still caught.
#include <cstddef>
#include <vector>

namespace engine::block_pool {

// Whether blocks come from the pool: not in sanitizer builds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

// Blocks of up to this many bytes come from the pool, aligned for any scalar; larger ones
// from the general allocator.
inline constexpr std::size_t kLargest = 512;

void* Allocate(std::size_t size);
// `size` is the one the block was allocated with.
void Free(void* block, std::size_t size);

}  // namespace engine::block_pool

namespace engine {

// An allocator over the pool, for the small vectors every object holds.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t count) {
    return static_cast<T*>(block_pool::Allocate(count * sizeof(T)));
  }
  void deallocate(T* items, std::size_t count) { block_pool::Free(items, count * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

// The lists every scene object holds.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
