#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumJson.h"
#include "userdata/CustomHashSetConverter.h"
#include "userdata/HashDictionary.h"
#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

// The JSON form of record members: numbers, flags, texts, enumerations as their numbers, BigNum as {"v","u"},
// sets of texts through their converter, lists as arrays, maps as objects in their order, records as their
// objects, and values that may be absent (optional, shared_ptr) as null. Reading a value of the wrong form is an
// error: the caller treats the record (or the whole import) as unreadable.
namespace UserData::RecordJson {

using Json = nlohmann::ordered_json;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept Dictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
} && std::derived_from<T, HashDictionary<typename T::key_type, typename T::mapped_type>>;

template <typename T>
concept Record = std::derived_from<T, IUserData>;

// A plain class held inside a record (a factory, a world slot) that writes and reads its own members.
template <typename T>
concept MemberObject = requires(const T& c, T& m, Json& out, const Json& in, JsonTarget target) {
    c.WriteJson(out, target);
    m.ReadJson(in);
};

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return fmt::format("{}", key);
    }
}

template <typename T>
Json ToValue(const T& value, JsonTarget target);
template <typename T>
void FromValue(const Json& json, T& value);

template <typename T>
Json ToValue(const T& value, JsonTarget target) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Tessary::BigNum>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, StringSet>) {
        return CustomHashSetConverter::WriteJson(value);
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        return value ? ToValue(*value, target) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        auto out = Json::array();
        for (const auto& item : value) out.push_back(ToValue(item, target));
        return out;
    } else if constexpr (Record<T> || MemberObject<T>) {
        // Map records write their own entries; records of fields write their members.
        Json out = Json::object();
        value.WriteJson(out, target);
        return out;
    } else if constexpr (Dictionary<T>) {
        auto out = Json::object();
        for (const auto& [k, v] : value) out[KeyText(k)] = ToValue(v, target);
        return out;
    } else {
        // A value with no JSON form of its own (a function, a type) is written as null.
        return Json(nullptr);
    }
}

template <typename T>
T ReadInteger(const Json& json) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const auto v = json.get<uint64_t>();
        if (v <= static_cast<uint64_t>(Limits::max())) return static_cast<T>(v);
    } else if (json.is_number_integer()) {
        const auto v = json.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v >= static_cast<int64_t>(Limits::min()) && v <= static_cast<int64_t>(Limits::max()))
                return static_cast<T>(v);
        } else {
            if (v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max())) return static_cast<T>(v);
        }
    } else if (json.is_number_float()) {
        // A whole number written as a float (1.0) reads; anything outside the type is refused, never wrapped.
        const double d = json.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(Limits::min()) &&
            d < std::ldexp(1.0, Limits::digits)) {
            return static_cast<T>(d);
        }
    }
    throw std::invalid_argument("not an integer of the member's range: " + std::string(json.type_name()));
}

// A member name that stands for a whole number (a slot index), in decimal; anything else does not read.
template <typename K>
K ReadKey(const std::string& text) {
    K key{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, key);
    if (text.empty() || ec != std::errc() || ptr != last) {
        throw std::invalid_argument("not a whole-number key: " + text);
    }
    return key;
}

template <typename T>
void FromValue(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw std::invalid_argument("not a flag: " + std::string(json.type_name()));
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw std::invalid_argument("not a number: " + std::string(json.type_name()));
        value = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw std::invalid_argument("not a text: " + std::string(json.type_name()));
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Tessary::BigNum>) {
        if (!json.is_object()) throw std::invalid_argument("not a big number: " + std::string(json.type_name()));
        value = json.get<Tessary::BigNum>();
    } else if constexpr (std::is_same_v<T, StringSet>) {
        value = CustomHashSetConverter::ReadJson(json);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            if (!value) value.emplace();
            FromValue(json, *value);
        }
    } else if constexpr (IsShared<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            // A member the constructor already made is filled in place.
            if (!value) value = std::make_shared<typename T::element_type>();
            FromValue(json, *value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw std::invalid_argument("not a list: " + std::string(json.type_name()));
        for (const auto& item : json) {
            typename T::value_type v{};
            FromValue(item, v);
            value.push_back(std::move(v));
        }
    } else if constexpr (Record<T> || MemberObject<T>) {
        if (!json.is_object()) throw std::invalid_argument("not a record object: " + std::string(json.type_name()));
        value.ReadJson(json);
    } else if constexpr (Dictionary<T>) {
        using Key = typename T::key_type;
        static_assert(std::is_same_v<Key, std::string> || std::is_integral_v<Key>,
                      "only maps keyed by text or by whole numbers are read");
        if (!json.is_object()) throw std::invalid_argument("not a map object: " + std::string(json.type_name()));
        for (const auto& [k, v] : json.items()) {
            typename T::mapped_type item{};
            FromValue(v, item);
            if constexpr (std::is_same_v<Key, std::string>) {
                value.Put(k, std::move(item));
            } else {
                value.Put(ReadKey<Key>(k), std::move(item));
            }
        }
    } else {
        throw std::invalid_argument("this value has no JSON form");
    }
}

// One member of a record object: null stays in the save file and is left out of the whole-state JSON.
template <typename T>
void Write(Json& out, const char* name, const T& value, JsonTarget target) {
    auto json = ToValue(value, target);
    if (json.is_null() && target == JsonTarget::WholeState) return;
    out[name] = std::move(json);
}

// One member back: a member the JSON lacks keeps the value the record already holds.
template <typename T>
void Read(const Json& in, const char* name, T& value) {
    if (const auto it = in.find(name); it != in.end()) FromValue(*it, value);
}

// Every member of the owner's field list, in its order, by its stored name.
template <typename Owner>
void WriteFields(const Owner& owner, Json& out, JsonTarget target) {
    RecordFields::ForEach<Owner>([&](const auto& field) {
        const auto& value = owner.*(field.member);
        if constexpr (requires { value.empty(); }) {
            if (field.onlyWhenFilled && value.empty()) return;
        }
        if (field.write) {
            field.write(out, field.name, value, target);
        } else {
            Write(out, field.name, value, target);
        }
    });
}

// Every member of the owner's field list back; a member the JSON lacks keeps its value.
template <typename Owner>
void ReadFields(Owner& owner, const Json& in) {
    RecordFields::ForEach<Owner>([&](const auto& field) {
        auto& value = owner.*(field.member);
        if (field.read) {
            field.read(in, field.name, value);
        } else {
            Read(in, field.name, value);
        }
    });
}

}  // namespace UserData::RecordJson
