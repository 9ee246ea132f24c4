#pragma once

namespace Tessary {

// The result of closing a popup; the values are flags and combine (3: a child closed, 6: a child refused).
enum class RemoveType : int {
    Nothing = 0,
    Popup = 1,
    Child = 2,
    Block = 4,
};

constexpr RemoveType operator|(RemoveType a, RemoveType b) {
    return static_cast<RemoveType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(RemoveType value, RemoveType flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace Tessary
