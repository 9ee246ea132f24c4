#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The keys one hit drops, written into slots the junk keeps from hit to hit: once warm, a drop copies its keys into
// strings that already have their room, so it allocates nothing. What Fill answers reads the slots and holds until
// the next fill. Copying a junk's state copies no slots: each junk keeps its own.
class DropKeys {
public:
    DropKeys() = default;
    DropKeys(const DropKeys&) {}
    DropKeys& operator=(const DropKeys&) { return *this; }
    ~DropKeys() = default;

    // count keys (none below 1), each written into its slot by pick(std::string&).
    template <class Pick>
    std::span<const std::string> Fill(int count, Pick&& pick) {
        if (count <= 0) return {};
        const auto n = static_cast<std::size_t>(count);
        if (slots_.size() < n) slots_.resize(n);
        for (std::size_t i = 0; i < n; ++i) pick(slots_[i]);
        return {slots_.data(), n};
    }

private:
    std::vector<std::string> slots_;
};
