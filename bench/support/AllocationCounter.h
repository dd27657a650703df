#pragma once
// Counts the program's heap allocations, so a benchmark can say how many a frame makes.
#include <cstdint>

namespace bench {

// Allocations made so far by every thread.
std::uint64_t Allocations();

}  // namespace bench
