#pragma once

#include <type_traits>

namespace Tessary {

// Bit-flag tests on enumerations.
class FlagExtensions {
public:
    FlagExtensions() = delete;

    // True when every bit of flag is set in value.
    template <typename E>
    requires std::is_enum_v<E>
    static constexpr bool IsSet(E value, E flag) {
        using U = std::underlying_type_t<E>;
        return (static_cast<U>(value) & static_cast<U>(flag)) == static_cast<U>(flag);
    }
};

}  // namespace Tessary
