// Counts every heap allocation of the benchmark binary (a replaced global operator new), so
// a benchmark can report how many allocations the measured code made.
#pragma once

#include <cstdint>

namespace Bench {

// Allocations made through operator new since the program started.
uint64_t AllocationCount();

}  // namespace Bench
