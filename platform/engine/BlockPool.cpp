/*
 * Allocate rounds a request up to a multiple of 16 bytes and pops a block from that size class's
 * list, or asks the heap when the list is empty; Release pushes the block back. One mutex guards
 * all the lists, and listed blocks are kept for reuse, not returned to the heap.
 */
#include "platform/engine/BlockPool.h"

#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SCRAPLINE_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCRAPLINE_BLOCK_POOL_OFF 1
#endif
#endif

namespace platform::BlockPool {

#ifndef SCRAPLINE_BLOCK_POOL_OFF
namespace {

constexpr std::size_t GRAIN = 16;  // the heap's own alignment, so every class keeps it
constexpr std::size_t CLASSES = 64;

struct Lists {
    std::mutex lock;
    void* heads[CLASSES] = {};
};

// Never destroyed: routines may still end while statics are torn down at exit.
Lists& L() {
    static Lists* lists = new Lists;
    return *lists;
}

// Rounds up: 17 bytes give class 2, 1024 give 64, and 1025 give 65, which bypasses the lists. Zero
// counts as class 1.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + GRAIN - 1) / GRAIN; }

}  // namespace
#endif

void* Allocate(std::size_t bytes) {
#ifdef SCRAPLINE_BLOCK_POOL_OFF
    return ::operator new(bytes);
#else
    const std::size_t c = ClassOf(bytes);
    if (c > CLASSES) return ::operator new(bytes);
    Lists& lists = L();
    {
        const std::lock_guard<std::mutex> guard(lists.lock);
        if (void* block = lists.heads[c - 1]) {
            // A free block's first bytes hold the pointer to the next one.
            lists.heads[c - 1] = *static_cast<void**>(block);
            return block;
        }
    }
    // The whole class size is requested, because the block may later serve any request of its
    // class.
    return ::operator new(c * GRAIN);
#endif
}

void Release(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
#ifdef SCRAPLINE_BLOCK_POOL_OFF
    (void)bytes;
    ::operator delete(block);
#else
    const std::size_t c = ClassOf(bytes);
    if (c > CLASSES) {
        ::operator delete(block);
        return;
    }
    Lists& lists = L();
    const std::lock_guard<std::mutex> guard(lists.lock);
    *static_cast<void**>(block) = lists.heads[c - 1];
    lists.heads[c - 1] = block;
#endif
}

}  // namespace platform::BlockPool
