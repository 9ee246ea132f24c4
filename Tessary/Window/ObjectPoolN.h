#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>

namespace Tessary::Window {

// What an ObjectPoolN holds: anything with a virtual destructor, told apart at run time.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
};

// A queue of spare objects of a type chosen at run time (the type and how to make one), filled up front. Like
// ObjectPool, it owns only what it holds: Put takes ownership back.
class ObjectPoolN {
public:
    using Factory = std::function<std::unique_ptr<IPoolObject>()>;

    ObjectPoolN(std::type_index type, Factory factory, int capacity, int initialCount);
    // A pool of T, made with T's parameterless constructor.
    template <typename T>
    static ObjectPoolN Of(int capacity, int initialCount) {
        return ObjectPoolN(typeid(T), [] { return std::unique_ptr<IPoolObject>(std::make_unique<T>()); }, capacity,
                           initialCount);
    }

    std::unique_ptr<IPoolObject> Get();
    // As a T; none when the pool's objects are not T (the object then stays queued).
    template <typename T>
    std::unique_ptr<T> Get() {
        std::unique_ptr<IPoolObject> item = Get();
        if (dynamic_cast<T*>(item.get()) == nullptr) {
            if (item) _pool.push_front(std::move(item));
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(item.release()));
    }
    void Put(std::unique_ptr<IPoolObject> item);
    std::unique_ptr<IPoolObject> CreateInstance() const;

    std::type_index type() const { return _type; }
    size_t Count() const { return _pool.size(); }

private:
    std::type_index _type;
    Factory _factory;
    std::deque<std::unique_ptr<IPoolObject>> _pool;
};

}  // namespace Tessary::Window
