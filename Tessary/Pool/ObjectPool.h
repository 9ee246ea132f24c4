#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

#include "Tessary/Collections/RingQueue.h"

namespace Tessary {

// A first-in first-out store of spare instances of one type, for short-lived records (messages, popup
// parameters) that would otherwise be allocated anew on every use. The pool owns what it holds; a caller owns an
// object from Get until it hands it back with Return. Nothing is made in advance and nothing is ever dropped.
// Get and Return lock the queue, so several threads may share a pool once it exists.
template <typename T>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The oldest spare, or a new T when none is left. The new one is made outside the lock.
    std::unique_ptr<T> Get() {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (!queue.empty()) {
                std::unique_ptr<T> item = std::move(queue.front());
                queue.pop_front();
                count.store(queue.size(), std::memory_order_relaxed);
                return item;
            }
        }
        return std::make_unique<T>();
    }

    // Puts the item at the back of the queue; a missing item is ignored. The pool neither resets nor inspects it.
    void Return(std::unique_ptr<T> item) {
        if (!item) return;
        std::lock_guard<std::mutex> guard(lock);
        queue.push_back(std::move(item));
        count.store(queue.size(), std::memory_order_relaxed);
    }

    // The number of spares right now, read without taking the lock: a momentary figure only.
    size_t Count() const { return count.load(std::memory_order_relaxed); }

private:
    RingQueue<std::unique_ptr<T>> queue;  // keeps its slots: a warm pool allocates nothing
    std::mutex lock;
    // Mirrors queue.size() so that Count can be read from any thread without the lock and without a data race.
    std::atomic<size_t> count{0};
};

}  // namespace Tessary
