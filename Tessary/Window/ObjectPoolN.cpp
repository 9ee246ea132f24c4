/*
 * Fills a first-in, first-out queue through the factory, hands out the oldest spare and makes a
 * new object once the queue is empty. Get gives ownership to the caller.
 */
#include "Tessary/Window/ObjectPoolN.h"

namespace Tessary::Window {

ObjectPoolN::ObjectPoolN(std::type_index type, Factory factory, int capacity, int initialCount)
    : _type(type), _factory(std::move(factory)) {
    (void)capacity;  // a reservation hint only
    for (int i = 0; i < initialCount; ++i) {
        // An empty factory, or one returning null, adds nothing, so Count() may start below
        // initialCount.
        if (auto item = CreateInstance()) _pool.push_back(std::move(item));
    }
}

std::unique_ptr<IPoolObject> ObjectPoolN::CreateInstance() const { return _factory ? _factory() : nullptr; }

std::unique_ptr<IPoolObject> ObjectPoolN::Get() {
    if (_pool.empty()) return CreateInstance();
    std::unique_ptr<IPoolObject> item = std::move(_pool.front());
    _pool.pop_front();
    return item;
}

void ObjectPoolN::Put(std::unique_ptr<IPoolObject> item) {
    if (item) _pool.push_back(std::move(item));
}

}  // namespace Tessary::Window
