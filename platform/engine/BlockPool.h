#pragma once

#include <cstddef>

namespace platform {

// Recycled small heap blocks for things made and dropped at a steady rate (routine frames and their run records):
// a freed block goes on the list of its size class and the next request of that class takes it back, so a warm
// frame asks the heap for nothing. Blocks above 1 KiB go straight to the heap; so does everything in a build with
// the address sanitiser, which must see each block's own life.
namespace BlockPool {

void* Allocate(std::size_t bytes);
// `bytes` as asked of Allocate.
void Release(void* block, std::size_t bytes) noexcept;

// For std::allocate_shared and the like.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace BlockPool

}  // namespace platform
