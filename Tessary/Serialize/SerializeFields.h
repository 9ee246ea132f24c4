#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// JSON for the plain serialisable records: each record lists its fields once (name and member pointer, in stored
// order) as `static constexpr auto Fields()`, and gets {"field": value, ...} in both directions. A field missing
// from the JSON, of the wrong kind, or holding a number its type cannot take (out of range, or with a fraction for
// an integer field) keeps its default instead of failing the whole read. The conversions take any nlohmann-json
// flavour as a template, so this header needs none of it: the source that converts includes nlohmann/json.hpp.
namespace Tessary {

namespace SerializeFieldsDetail {

// The JSON number as a T, or nothing when T cannot hold it exactly enough.
template <typename T, typename Json>
std::optional<T> NumberAs(const Json& value) {
    if constexpr (std::is_integral_v<T>) {
        constexpr auto lowest = std::numeric_limits<T>::lowest();
        constexpr auto highest = std::numeric_limits<T>::max();
        if (value.is_number_unsigned()) {
            const auto number = value.template get<uint64_t>();
            if (number > static_cast<uint64_t>(highest)) return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.template get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (number < static_cast<int64_t>(lowest) || number > static_cast<int64_t>(highest))
                    return std::nullopt;
            } else {
                if (number < 0 || static_cast<uint64_t>(number) > static_cast<uint64_t>(highest)) return std::nullopt;
            }
            return static_cast<T>(number);
        }
        // A float with no fraction inside the range; 2^63 and 2^64 are the first doubles past the 64-bit ranges.
        const auto number = value.template get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
        if (number < static_cast<double>(lowest) || number >= static_cast<double>(highest) + 1.0) return std::nullopt;
        return static_cast<T>(number);
    } else {
        const auto number = value.template get<double>();
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(number);
    }
}

}  // namespace SerializeFieldsDetail

template <typename T>
concept HasSerializeFields = requires {
    T::Fields();
};

template <typename Json, HasSerializeFields T>
void to_json(Json& j, const T& record) {
    j = Json::object();
    std::apply([&](const auto&... field) { ((j[field.first] = record.*(field.second)), ...); }, T::Fields());
}

template <typename Json, HasSerializeFields T>
void from_json(const Json& j, T& record) {
    if (!j.is_object()) return;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto it = j.find(field.first);
                    using Member = std::remove_cvref_t<decltype(record.*(field.second))>;
                    if (it == j.end() || !it->is_number()) return;
                    if (auto number = SerializeFieldsDetail::NumberAs<Member>(*it)) record.*(field.second) = *number;
                }(),
                ...);
        },
        T::Fields());
}

}  // namespace Tessary
