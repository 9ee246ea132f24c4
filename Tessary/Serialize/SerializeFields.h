#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

// JSON for the plain serialisable records: each record lists its fields once (name and member pointer, in stored
// order) as `static constexpr auto Fields()`, and gets {"field": value, ...} in both directions. A field missing
// from the JSON, or of the wrong kind, keeps its default instead of failing the whole read.
namespace Tessary {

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
                    if (it != j.end() && it->is_number()) record.*(field.second) = it->template get<Member>();
                }(),
                ...);
        },
        T::Fields());
}

}  // namespace Tessary
