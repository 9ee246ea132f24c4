#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Tessary/Util/EnumNames.h"

namespace Tessary {

template <typename E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    TessaryEnumEntries(static_cast<E*>(nullptr));
};

template <DeclaredEnum E>
class EnumTraits {
public:
    using Underlying = std::underlying_type_t<E>;

    // Every declared entry, in declaration order.
    static constexpr std::span<const EnumEntry<E>> Entries() { return entries; }
    static constexpr int Count() { return static_cast<int>(entries.size()); }

    // The values in declaration order.
    static std::vector<E> Values() {
        std::vector<E> out;
        out.reserve(entries.size());
        for (const auto& e : entries) out.push_back(e.value);
        return out;
    }

    // The values in ascending order of their numbers read as unsigned (so -1 sorts last), the order a listing of
    // an enum's values gives; a value with several names appears once per name.
    static std::vector<E> SortedValues() {
        std::vector<E> out = Values();
        std::stable_sort(out.begin(), out.end(), [](E a, E b) { return Unsigned(a) < Unsigned(b); });
        return out;
    }

    static constexpr bool IsDefined(E value) {
        for (const auto& e : entries) {
            if (e.value == value) return true;
        }
        return false;
    }

    // The declared name of a value (the first one, for values with several names); empty when it has none.
    static constexpr std::string_view Name(E value) {
        for (const auto& e : entries) {
            if (e.value == value) return e.name;
        }
        return {};
    }

    // The name, or the number as decimal text for a value without a name.
    static std::string ToString(E value) {
        const std::string_view name = Name(value);
        return name.empty() ? std::to_string(ToNumber(value)) : std::string(name);
    }

    // The value of a declared name, names compared exactly (or ignoring ASCII case when asked).
    static std::optional<E> FromName(std::string_view name, bool ignoreCase = false) {
        for (const auto& e : entries) {
            if (ignoreCase ? EqualsIgnoreCase(e.name, name) : e.name == name) return e.value;
        }
        return std::nullopt;
    }

    // A name, or a whole number in decimal (which need not be a declared value), with surrounding spaces allowed.
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = false) {
        text = Trim(text);
        if (text.empty()) return std::nullopt;
        if (auto byName = FromName(text, ignoreCase)) return byName;
        Underlying number{};
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (*first == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, last, number);
        if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
        return FromNumber(number);
    }

    static constexpr Underlying ToNumber(E value) { return static_cast<Underlying>(value); }
    static constexpr E FromNumber(Underlying number) { return static_cast<E>(number); }

private:
    static constexpr auto entries = TessaryEnumEntries(static_cast<E*>(nullptr));

    static constexpr std::make_unsigned_t<Underlying> Unsigned(E value) {
        return static_cast<std::make_unsigned_t<Underlying>>(ToNumber(value));
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }

    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }
};

// Short forms for the common calls.
template <DeclaredEnum E>
constexpr std::string_view EnumName(E value) {
    return EnumTraits<E>::Name(value);
}
template <DeclaredEnum E>
std::string EnumToString(E value) {
    return EnumTraits<E>::ToString(value);
}
template <DeclaredEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    return EnumTraits<E>::Parse(text, ignoreCase);
}

}  // namespace Tessary
