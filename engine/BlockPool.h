#pragma once
// Memory for scene objects and components. A city scene makes and frees some thousands of
// them at every load; the pool keeps each freed block on a list by size and hands it out
// again, a few instructions where the general allocator's search and merging of free
// chunks cost a hundred. Main thread only, like the scenes themselves. Sanitizer builds
// take every block from the general allocator, so a use after free is still caught.
#include <cstddef>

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
