#pragma once

#include <cstddef>

// The program's allocations so far; the counting operator new lives in one benchmark source.
std::size_t AllocationCount();
