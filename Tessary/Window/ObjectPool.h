#pragma once

#include <cstddef>
#include <deque>
#include <memory>

namespace Tessary::Window {

// The window layer's queue of spare objects of one type, filled up front. A caller owns what Get hands out until
// it gives it back with Put; holding only what it owns, the queue can never hand one object to two users.
template <typename T>
class ObjectPool {
public:
    // `capacity` is only a reservation hint: the queue grows as objects come back.
    explicit ObjectPool(int initialCount = 0, int capacity = 0) {
        (void)capacity;
        for (int i = 0; i < initialCount; ++i) _pool.push_back(std::make_unique<T>());
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The oldest spare, or a new T when none is left.
    std::unique_ptr<T> Get() {
        if (_pool.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(_pool.front());
        _pool.pop_front();
        return item;
    }

    // Takes the object back; nothing is ignored.
    void Put(std::unique_ptr<T> item) {
        if (item) _pool.push_back(std::move(item));
    }

    size_t Count() const { return _pool.size(); }

private:
    std::deque<std::unique_ptr<T>> _pool;
};

}  // namespace Tessary::Window
