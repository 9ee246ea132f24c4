#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Tessary {

// A first-in first-out queue on one ring of slots that it keeps: once it has held as many items as it ever will,
// pushing and popping allocate nothing (a deque used as a queue keeps freeing and taking blocks as it walks on).
// The ring doubles when full, keeping the items in order. A popped slot is reset to T(), so it holds no resource.
template <typename T>
class RingQueue {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (count_ == slots_.size()) Grow();
        T& slot = slots_[(head_ + count_) % slots_.size()];
        slot = T(std::forward<Args>(args)...);
        ++count_;
        return slot;
    }
    void push_back(T item) { (void)emplace_back(std::move(item)); }

    void pop_front() {
        slots_[head_] = T();
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }

    void clear() {
        while (!empty()) pop_front();
        head_ = 0;
    }

    // From the front to the back.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const { return q_->slots_[(q_->head_ + i_) % q_->slots_.size()]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++i_;
            return was;
        }
        bool operator==(const const_iterator& o) const { return q_ == o.q_ && i_ == o.i_; }

    private:
        friend class RingQueue;
        const_iterator(const RingQueue* q, size_t i) : q_(q), i_(i) {}
        const RingQueue* q_ = nullptr;
        size_t i_ = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count_); }

private:
    void Grow() {
        std::vector<T> wider(slots_.empty() ? 8 : slots_.size() * 2);
        for (size_t i = 0; i < count_; ++i) wider[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_.swap(wider);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace Tessary
