#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/NullableText.h"
#include "Tessary/Text/NumberFormat.h"
#include "Tessary/Util/EnumTraits.h"

namespace Tessary {

// The one customisation point that makes a type usable as a format argument ("{0}", "{0:N0}"):
//
//     template <> struct Tessary::TextForm<BigNum> {
//         static std::string Format(const BigNum& value, std::string_view format);
//     };
//
// `format` is the text after the colon of the placeholder, empty when there is none. Types without a text form
// do not compile as arguments; enumerations declared with TESSARY_ENUM have one.
template <typename T, typename Enable = void>
struct TextForm;

template <typename T>
concept HasTextForm = requires(const T& value, std::string_view format) {
    { TextForm<T>::Format(value, format) } -> std::convertible_to<std::string>;
};

// Numbers use the numeric format strings.
template <typename T>
struct TextForm<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
    static std::string Format(T value, std::string_view format) { return NumberFormat::Format(value, format); }
};

// The runtime's spelling of booleans; a format is ignored.
template <>
struct TextForm<bool> {
    static std::string Format(bool value, std::string_view) { return value ? "True" : "False"; }
};

template <>
struct TextForm<char> {
    static std::string Format(char value, std::string_view) { return std::string(1, value); }
};

// Texts are written as they are; a missing one writes nothing.
template <>
struct TextForm<std::string> {
    static std::string Format(const std::string& value, std::string_view) { return value; }
};

template <>
struct TextForm<std::string_view> {
    static std::string Format(std::string_view value, std::string_view) { return std::string(value); }
};

template <>
struct TextForm<const char*> {
    static std::string Format(const char* value, std::string_view) { return value != nullptr ? value : ""; }
};

template <>
struct TextForm<char*> {
    static std::string Format(const char* value, std::string_view) { return value != nullptr ? value : ""; }
};

template <>
struct TextForm<NullableText> {
    static std::string Format(const NullableText& value, std::string_view) { return value.Str(); }
};

template <>
struct TextForm<std::nullptr_t> {
    static std::string Format(std::nullptr_t, std::string_view) { return {}; }
};

// Enumerations write their names ("G", or no format), the number of an undeclared value; "D" writes the number
// and "X" its hexadecimal digits in the width of the type.
template <typename E>
struct TextForm<E, std::enable_if_t<DeclaredEnum<E>>> {
    static std::string Format(E value, std::string_view format) {
        using Underlying = std::underlying_type_t<E>;
        const auto number = static_cast<Underlying>(value);
        if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f") {
            return EnumToString(value);
        }
        if (format == "D" || format == "d") {
            return NumberFormat::Format(number);
        }
        if (format == "X" || format == "x") {
            const size_t width = 2 * sizeof(Underlying);
            const std::string hex = NumberFormat::Format(number, std::string(format) + std::to_string(width));
            return hex.size() > width ? hex.substr(hex.size() - width) : hex;
        }
        throw FormatError("Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
    }
};

// A missing value writes nothing, as a null argument does.
template <typename T>
struct TextForm<std::optional<T>, std::enable_if_t<HasTextForm<T>>> {
    static std::string Format(const std::optional<T>& value, std::string_view format) {
        return value.has_value() ? TextForm<T>::Format(*value, format) : std::string();
    }
};

// The text form of a value with an optional format, as a placeholder would write it.
template <typename T>
requires HasTextForm<std::decay_t<T>> std::string ToText(const T& value, std::string_view format = {}) {
    return TextForm<std::decay_t<T>>::Format(value, format);
}

}  // namespace Tessary
