#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"

// A record lists its members once, as `static constexpr auto Fields()` answering a tuple of Field(...) entries
// in file order: stored name, member, and how the member is copied. Reset and Copy come from that list here;
// the JSON write and read come from it in RecordJson.h.
namespace UserData {

enum class FieldCopy {
    Assign,  // the value as it is; a shared object stays shared between the two records
    Clone,   // a shared object: the copy gets an object of its own holding the same members
    Into,    // a shared object: its members are copied into the object the record already holds
};

template <typename Owner, typename T>
struct RecordField {
    using Json = nlohmann::ordered_json;
    using Writer = void (*)(Json& out, const char* name, const T& value, JsonTarget target);
    using Reader = void (*)(const Json& in, const char* name, T& value);

    const char* name;
    T Owner::*member;
    FieldCopy copy = FieldCopy::Assign;
    // A list written only when it holds something, as files before it never had the member.
    bool onlyWhenFilled = false;
    // A member with a stored form of its own; none: the form RecordJson gives its type.
    Writer write = nullptr;
    Reader read = nullptr;

    constexpr RecordField WhenFilled() const {
        RecordField f = *this;
        f.onlyWhenFilled = true;
        return f;
    }
    constexpr RecordField Stored(Writer w, Reader r) const {
        RecordField f = *this;
        f.write = w;
        f.read = r;
        return f;
    }
};

template <typename Owner, typename T>
constexpr RecordField<Owner, T> Field(const char* name, T Owner::*member, FieldCopy copy = FieldCopy::Assign) {
    return RecordField<Owner, T>{name, member, copy};
}

namespace RecordFields {

template <typename Owner, typename Fn>
constexpr void ForEach(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, Owner::Fields());
}

// Every listed member of `to` becomes the one of `from`, by the member's copy rule.
template <typename Owner>
void Copy(Owner& to, const Owner& from) {
    ForEach<Owner>([&](const auto& field) {
        auto& dst = to.*(field.member);
        const auto& src = from.*(field.member);
        using T = std::remove_cvref_t<decltype(dst)>;
        if (field.copy == FieldCopy::Assign) {
            dst = src;
        } else if constexpr (requires { typename T::element_type; }) {
            using E = typename T::element_type;
            if (field.copy == FieldCopy::Clone) {
                dst = src ? std::make_shared<E>(*src) : nullptr;
            } else if (!src) {
                dst = nullptr;
            } else {
                if (!dst) dst = std::make_shared<E>();
                Copy(*dst, *src);
            }
        }
    });
}

// Every listed member back to the value a newly made object holds.
template <typename Owner>
void Reset(Owner& target) {
    Owner fresh;
    ForEach<Owner>([&](const auto& field) { target.*(field.member) = std::move(fresh.*(field.member)); });
}

}  // namespace RecordFields
}  // namespace UserData
