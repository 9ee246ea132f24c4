/*
 * Checks the name tables that the TESSARY_ENUM macros attach to an enum: names, values in declared
 * and sorted order, and parsing from text. The sample enums cover a negative value, gaps, an
 * alias, a narrow underlying type and an enum nested in a class.
 */
#include <gtest/gtest.h>

#include "Tessary/Util/EnumTraits.h"

namespace sample {

// Config follows Intro and is 1; the gap before Title leaves 3 without a name, which the IsDefined
// check relies on.
enum class Scene { None = -1, Intro = 0, Config, Title = 5 };
TESSARY_ENUM(Scene, None, Intro, Config, Title)

enum Plain : unsigned char { Red = 2, Green = 1, Blue = 2 };  // Blue aliases Red
TESSARY_ENUM(Plain, Red, Green, Blue)

struct Holder {
    enum class Kind { A, B };
    TESSARY_ENUM_IN_CLASS(Kind, A, B)
};

}  // namespace sample

using sample::Scene;
using Tessary::EnumTraits;

TEST(EnumTraitsTest, NamesValuesAndOrder) {
    using T = EnumTraits<Scene>;
    EXPECT_EQ(T::Count(), 4);
    EXPECT_EQ(T::Values(), (std::vector<Scene>{Scene::None, Scene::Intro, Scene::Config, Scene::Title}));
    // Ascending by the numbers read as unsigned: -1 comes last.
    EXPECT_EQ(T::SortedValues(), (std::vector<Scene>{Scene::Intro, Scene::Config, Scene::Title, Scene::None}));
    EXPECT_EQ(T::Name(Scene::Config), "Config");
    EXPECT_EQ(T::ToString(Scene::Title), "Title");
    // A value without a name is written as its number.
    EXPECT_EQ(T::ToString(static_cast<Scene>(42)), "42");
    EXPECT_FALSE(T::IsDefined(static_cast<Scene>(3)));
    // Holds the lookup to compile time: the build fails if Name stops being constexpr.
    static_assert(EnumTraits<Scene>::Name(Scene::Intro) == "Intro");

    EXPECT_EQ(EnumTraits<sample::Plain>::Name(sample::Blue), "Red");  // first name of an aliased value
    // An alias keeps its own entry, so the value 2 appears twice after Green's 1.
    EXPECT_EQ(EnumTraits<sample::Plain>::SortedValues(),
              (std::vector<sample::Plain>{sample::Green, sample::Red, sample::Red}));
    EXPECT_EQ(Tessary::EnumName(sample::Holder::Kind::B), "B");
}

TEST(EnumTraitsTest, ParseByNameOrNumber) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<Scene> expected;
    };
    // Outer spaces are trimmed and a sign is allowed. A number need not belong to a named value,
    // so "+7" parses, but the whole text must match: "5x" and "Tit" do not.
    const Case cases[] = {
        {"Title", false, Scene::Title},       {" Config ", false, Scene::Config}, {"title", false, std::nullopt},
        {"title", true, Scene::Title},        {"5", false, Scene::Title},         {"-1", false, Scene::None},
        {"+7", false, static_cast<Scene>(7)}, {"", false, std::nullopt},          {"5x", false, std::nullopt},
        {"Tit", false, std::nullopt},         {"+", false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tessary::ParseEnum<Scene>(c.text, c.ignoreCase), c.expected) << c.text;
    }
    EXPECT_EQ(EnumTraits<Scene>::FromName("5"), std::nullopt);         // names only
    // The underlying unsigned char ends at 255, so 300 is refused and does not wrap to 44.
    EXPECT_EQ(EnumTraits<sample::Plain>::Parse("300"), std::nullopt);  // out of the underlying range
}
