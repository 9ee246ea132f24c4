#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Tessary/Text/NullableText.h"
#include "Tessary/Text/TextForm.h"

// Small text operations the whole game uses: null-safe tests and defaults (a missing text is not an empty one),
// the text lookup by key, the short number labels of the screens and the slash helpers of resource paths.
class StringEx {
public:
    StringEx() = delete;

    static bool IsOk(Tessary::NullableText str) { return !str.IsMissing() && !str.View().empty(); }
    static bool IsEmpty(Tessary::NullableText str) { return !IsOk(str); }
    static std::string GetSafe(Tessary::NullableText str) { return str.Str(); }
    // defaultStr when str is missing or empty (a missing default gives the empty text).
    static std::string GetSafe(Tessary::NullableText str, Tessary::NullableText defaultStr) {
        return IsOk(str) ? str.Str() : defaultStr.Str();
    }
    // Byte-exact equality; two missing texts are equal, a missing one never equals an empty one.
    static bool IsEqual(Tessary::NullableText str1, Tessary::NullableText str2) {
        if (str1.IsMissing() || str2.IsMissing()) return str1.IsMissing() && str2.IsMissing();
        return str1.View() == str2.View();
    }
    static bool NotEqual(Tessary::NullableText str1, Tessary::NullableText str2) { return !IsEqual(str1, str2); }

    // "NULL" for a missing object (null pointer, empty optional or handle), else its text form.
    template <typename T>
    static std::string ToSafeStr(const T& obj) {
        if constexpr (std::is_null_pointer_v<T>) {
            return "NULL";
        } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
            return obj != nullptr ? std::string(obj) : "NULL";
        } else if constexpr (Tessary::HasTextForm<std::decay_t<T>> && !IsOptional<T>::value) {
            return Tessary::ToText(obj);
        } else {
            if (!obj) return "NULL";
            return ToSafeStr(*obj);
        }
    }

    static int Sign(int val) { return val < 0 ? -1 : val > 0 ? 1 : 0; }
    // Zero and not-a-number give 0.
    static float Sign(float val) { return val < 0.0f ? -1.0f : val > 0.0f ? 1.0f : 0.0f; }

    static std::string ToLv(int val);
    static std::string ToPlus(int val);
    // "-" before the number as written, so a negative one shows two minus signs.
    static std::string ToMinus(int val);
    static std::string ToX(int val);
    static std::string ToX(float val);
    // "100%" from 1 up (and for not-a-number), else the ceiling of val x 100 in single precision.
    static std::string ToPercent(float val);

    // Folder paths of resources; an empty path stays empty (the resources' root).
    static std::string AddSlash(std::string_view path);
    // Removes one trailing slash at most.
    static std::string RemoveSlash(std::string_view path);

    // Brace pairs in the text, each from an opening brace to the nearest closing one on the same line.
    static int GetParamCount(Tessary::NullableText val);

    // The game's text for a key in the current language.
    static std::string ToLang(std::string_view id);

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};
