#pragma once

#include <array>
#include <string_view>

// Names and values of an enum, declared once in one line right after the enum, in the same namespace:
//
//     enum class SceneType { None = -1, Intro = 0, Config, Title };
//     TESSARY_ENUM(SceneType, None, Intro, Config, Title)
//
// An enum declared inside a class uses TESSARY_ENUM_IN_CLASS inside that class. Enumerators keep their own values;
// list every one of them, in declaration order. Up to 340 enumerators per enum.
// Then Tessary::EnumTraits<SceneType> (Tessary/Util/EnumTraits.h) lists, names and parses the values. An enum's
// own header needs only this one; the sources that list, name or parse its values include EnumTraits.h.

namespace Tessary {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

}  // namespace Tessary

// --- the one-line declaration ---------------------------------------------------------------------------------------
#define TESSARY_PP_PARENS ()
#define TESSARY_PP_EXPAND(...) \
    TESSARY_PP_EXPAND4(TESSARY_PP_EXPAND4(TESSARY_PP_EXPAND4(TESSARY_PP_EXPAND4(__VA_ARGS__))))
#define TESSARY_PP_EXPAND4(...) \
    TESSARY_PP_EXPAND3(TESSARY_PP_EXPAND3(TESSARY_PP_EXPAND3(TESSARY_PP_EXPAND3(__VA_ARGS__))))
#define TESSARY_PP_EXPAND3(...) \
    TESSARY_PP_EXPAND2(TESSARY_PP_EXPAND2(TESSARY_PP_EXPAND2(TESSARY_PP_EXPAND2(__VA_ARGS__))))
#define TESSARY_PP_EXPAND2(...) \
    TESSARY_PP_EXPAND1(TESSARY_PP_EXPAND1(TESSARY_PP_EXPAND1(TESSARY_PP_EXPAND1(__VA_ARGS__))))
#define TESSARY_PP_EXPAND1(...) __VA_ARGS__
#define TESSARY_PP_FOR_EACH(macro, ud, ...) \
    __VA_OPT__(TESSARY_PP_EXPAND(TESSARY_PP_FOR_EACH_HELPER(macro, ud, __VA_ARGS__)))
#define TESSARY_PP_FOR_EACH_HELPER(macro, ud, a1, ...) \
    macro(ud, a1) __VA_OPT__(TESSARY_PP_FOR_EACH_AGAIN TESSARY_PP_PARENS(macro, ud, __VA_ARGS__))
#define TESSARY_PP_FOR_EACH_AGAIN() TESSARY_PP_FOR_EACH_HELPER

#define TESSARY_ENUM_ENTRY(EnumType, name) ::Tessary::EnumEntry<EnumType>{EnumType::name, #name},

#define TESSARY_ENUM(EnumType, ...)                                            \
    constexpr auto TessaryEnumEntries(EnumType*) noexcept {                    \
        return std::to_array<::Tessary::EnumEntry<EnumType>>(                  \
            {TESSARY_PP_FOR_EACH(TESSARY_ENUM_ENTRY, EnumType, __VA_ARGS__)}); \
    }

#define TESSARY_ENUM_IN_CLASS(EnumType, ...) friend TESSARY_ENUM(EnumType, __VA_ARGS__)
