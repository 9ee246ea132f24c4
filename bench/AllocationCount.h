#pragma once

#include <cstddef>

// The program's allocations so far; the counting operator new lives in one benchmark source.
std::size_t AllocationCount();
// Bytes the counting operator new has handed out and not yet had back.
std::size_t HeapInUse();
