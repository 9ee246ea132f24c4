#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Takes typed values off the front of a fuzzer's input; past the end every read answers zero or an empty text,
// so a target never reads beyond the bytes it was given.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data(data), size(size) {}

    template <typename T>
    requires std::is_trivially_copyable_v<T> T Take() {
        T value{};
        const size_t n = sizeof(T) < size ? sizeof(T) : size;
        if (n > 0) std::memcpy(&value, data, n);
        Skip(n);
        return value;
    }

    uint8_t Byte() { return Take<uint8_t>(); }

    // The text up to the next separator byte (the separator is used up), or the rest when there is none.
    std::string Text(char separator = '\n') {
        const auto* end = size > 0 ? static_cast<const uint8_t*>(std::memchr(data, separator, size)) : nullptr;
        const size_t n = end != nullptr ? static_cast<size_t>(end - data) : size;
        std::string text(reinterpret_cast<const char*>(data), n);
        Skip(end != nullptr ? n + 1 : n);
        return text;
    }

    std::string Rest() {
        std::string text(reinterpret_cast<const char*>(data), size);
        Skip(size);
        return text;
    }
    bool Empty() const { return size == 0; }

private:
    void Skip(size_t n) {
        data += n;
        size -= n;
    }

    const uint8_t* data;
    size_t size;
};
