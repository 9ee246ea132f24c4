#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

// The liveness of a thing that others point at without owning it. The owner keeps a Lifetime and ends it when
// the thing goes away (a scene object when it is destroyed, any other owner at the latest in its destructor);
// every WeakRef made from it then reads as null, whoever holds it.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<Token>()) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { token_->alive = false; }
    bool IsAlive() const { return token_->alive; }

    struct Token {
        bool alive = true;
    };
    std::shared_ptr<const Token> token() const { return token_; }

private:
    std::shared_ptr<Token> token_;
};

// A weak handle: a pointer that reads as null once its target's lifetime has ended. Scene objects and components
// convert to it directly (WeakRef<Button> b = button;); other owners pass their Lifetime.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    // For scene objects and components, which carry their own lifetime (see Object::lifetime()).
    WeakRef(T* target) {
        if (target) {
            ptr_ = target;
            token_ = target->lifetime().token();
            if (!token_->alive) ptr_ = nullptr;
        }
    }
    WeakRef(T& target) : WeakRef(&target) {}
    WeakRef(T* target, const Lifetime& life) : ptr_(target), token_(target ? life.token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsAlive() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    // Two handles are equal when they read as the same pointer: all dead handles equal null and each other.
    template <class U>
    bool operator==(const WeakRef<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    friend class WeakRef;

    T* ptr_ = nullptr;
    std::shared_ptr<const Lifetime::Token> token_;
};

}  // namespace platform
