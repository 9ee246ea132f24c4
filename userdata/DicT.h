#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "Tessary/Util/EnumTraits.h"
#include "userdata/DicUV.h"

namespace UserData {

// The string-keyed container of the player's records and of caches all over the game. A getter never fails on a
// missing key: it answers GetDefault (or the given factory's value) and stores it only in the GetAdd forms.
template <typename T>
class DicT : public DicUV<std::string, T> {
    using Base = DicUV<std::string, T>;

public:
    using Base::Base;
    using Base::Set;
    DicT() = default;

    T GetRemove(const std::string& key) {
        if (T* v = this->Find(key)) {
            T value = std::move(*v);
            this->Remove(key);
            return value;
        }
        return this->GetDefault(key);
    }
    template <std::invocable<const std::string&> F>
    T GetRemove(const std::string& key, F&& getDefault) {
        if (T* v = this->Find(key)) {
            T value = std::move(*v);
            this->Remove(key);
            return value;
        }
        return std::forward<F>(getDefault)(key);
    }
    bool TryAddValue(const std::string& key, T value) { return this->TryAdd(key, std::move(value)); }

    // The text form of a value; an enumeration value gives its name.
    template <typename V>
    static std::string ConvStr(const V& value) {
        if constexpr (requires { Tessary::EnumToString(value); }) {
            return Tessary::EnumToString(value);
        } else if constexpr (std::is_convertible_v<const V&, std::string>) {
            return std::string(value);
        } else {
            return fmt::format("{}", value);
        }
    }
};

}  // namespace UserData
