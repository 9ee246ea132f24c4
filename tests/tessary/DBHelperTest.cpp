/*
 * Pins how the text of a table cell becomes a typed value. A getter takes the cell and a default
 * or current value, and a cell that does not convert gives zero, false or nothing instead of
 * throwing. The int and enum getters also log an error, which LogCapture collects, while the
 * float, double and long ones stay silent. Whether the passed value survives depends on the type:
 * an empty enum or vector cell keeps it, an empty int cell does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/table/DBHelper.h"
#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/LogCapture.h"

using Tessary::Table::BasicFieldType;
using Tessary::Table::DBHelper;
using platform::LogLevel;

namespace {

// Both is 1 | 2 = 3, which gives the combined cell "Red, Blue" a named value to compare with.
enum class Shade { None = 0, Red = 1, Blue = 2, Both = 3 };
TESSARY_ENUM(Shade, None, Red, Blue, Both)

TEST(DBHelperTest, IntCellsThatDoNotFitGiveZeroAndTheIntError) {
    struct Case {
        const char* cell;
        int32_t value;
        bool error;
    };
    // Surrounding spaces and one leading sign are accepted. A fraction, a doubled sign, an empty
    // cell and a number beyond the 32-bit range, such as 99999999999, are errors.
    const Case cases[] = {{"12", 12, false},  {" -7 ", -7, false}, {"+3", 3, false},         {"abc", 0, true},
                          {"", 0, true},      {"1.5", 0, true},    {"99999999999", 0, true}, {"--1", 0, true}};
    for (const auto& c : cases) {
        // A new capture for each cell, so that the count of lines belongs to that cell alone.
        platform::LogCapture log;
        // The 5 passed in never comes back: a cell that fails gives 0 and does not keep the
        // earlier value.
        EXPECT_EQ(DBHelper::GetInt(c.cell, 5), c.value) << c.cell;
        if (c.error) {
            ASSERT_EQ(log.Lines().size(), 1u) << c.cell;
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text, "int 칼럼에 다른 자료형 넣었습니다. 테이블 확인 필요.");
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.cell;
        }
    }
}

TEST(DBHelperTest, NumbersThatDoNotFitGiveZeroSilently) {
    platform::LogCapture log;
    EXPECT_FLOAT_EQ(DBHelper::GetFloat("2.5", 1), 2.5f);
    EXPECT_FLOAT_EQ(DBHelper::GetFloat("abc", 1), 0.0f);
    EXPECT_DOUBLE_EQ(DBHelper::GetDouble(" 1e3 ", 1), 1000.0);
    EXPECT_DOUBLE_EQ(DBHelper::GetDouble("", 1), 0.0);
    // Lies below the 32-bit minimum of -2147483648, so it passes only if the whole 64-bit range is
    // read.
    EXPECT_EQ(DBHelper::GetLong("-9000000000", 1), -9000000000LL);
    EXPECT_EQ(DBHelper::GetLong("x", 1), 0);
    // A negative number is a failure for the unsigned type and gives 0; it does not wrap to the
    // largest value.
    EXPECT_EQ(DBHelper::GetULong("-1", 1), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DBHelperTest, BoolFormsAreNumbersOrTrueAndFalseInAnyCase) {
    struct Case {
        const char* cell;
        bool value;
    };
    // A number is true unless it is zero, so 2 and -1 both count. Other words and the empty cell
    // give false, even though true is passed as the default.
    const Case cases[] = {{"2", true},     {"0", false},  {"TRUE", true}, {"true", true},
                          {"False", false}, {"yes", false}, {"", false},    {" -1 ", true}};
    for (const auto& c : cases) EXPECT_EQ(DBHelper::GetBool(c.cell, true), c.value) << c.cell;
}

TEST(DBHelperTest, EnumCellsByNameInAnyCaseOrNumberAndTheErrorOtherwise) {
    platform::LogCapture log;
    EXPECT_EQ(DBHelper::GetEnum<Shade>("", Shade::Blue), Shade::Blue);  // empty keeps the default
    EXPECT_EQ(DBHelper::GetEnum<Shade>("red", Shade::None), Shade::Red);
    EXPECT_EQ(DBHelper::GetEnum<Shade>("2", Shade::None), Shade::Blue);
    // Names separated by commas are combined: Red 1 and Blue 2 give 3.
    EXPECT_EQ(DBHelper::GetEnum<Shade>("Red, Blue", Shade::None), Shade::Both);
    EXPECT_TRUE(log.Lines().empty());
    // An unknown name gives the zero value, not the default; Blue is passed here so that the two
    // can be told apart.
    EXPECT_EQ(DBHelper::GetEnum<Shade>("Green", Shade::Blue), Shade::None);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Enum 타입 캐스팅 실패 Green");
    // The empty item and the unknown "x" are left out, so they add no None elements to the list.
    EXPECT_EQ(DBHelper::GetEnumList<Shade>("Red,,x,blue", {}), (std::vector<Shade>{Shade::Red, Shade::Blue}));
}

TEST(DBHelperTest, ListsDropEmptyItemsAndItemsThatDoNotConvert) {
    EXPECT_EQ(DBHelper::GetIntList("1,,x,3", {}), (std::vector<int32_t>{1, 3}));
    // Items are not trimmed: the spaces in " b" and "c " are part of the strings.
    EXPECT_EQ(DBHelper::GetStringList("a, b,,c ", {}), (std::vector<std::string>{"a", " b", "c "}));
    // An empty cell empties the list; the "old" entry passed in is not kept.
    EXPECT_TRUE(DBHelper::GetStringList("", {"old"}).empty());
    EXPECT_EQ(DBHelper::GetFloatList("0.5,y,2", {}), (std::vector<float>{0.5f, 2.0f}));
    // Integer items win and are appended to the current list; otherwise true and false are read.
    EXPECT_EQ(DBHelper::GetBoolList("1,true,0", {true}), (std::vector<bool>{true, true, false}));
    // No item is an integer here, so the list is built anew: the passed {true} is not kept, "no"
    // is dropped, and two elements remain.
    EXPECT_EQ(DBHelper::GetBoolList("TRUE,no,false", {true}), (std::vector<bool>{true, false}));
}

TEST(DBHelperTest, VectorsTakeTheFirstBracketGroupAndZeroForMissingParts) {
    // The nines would show through if the missing z came from the default; it is 0 instead.
    const auto v3 = DBHelper::GetVector3("(1,2)", {9, 9, 9});
    EXPECT_FLOAT_EQ(v3.x, 1);
    EXPECT_FLOAT_EQ(v3.y, 2);
    EXPECT_FLOAT_EQ(v3.z, 0);
    const auto first = DBHelper::GetVector3("(1,2,3)(4,5,6)", {});
    EXPECT_FLOAT_EQ(first.z, 3);
    const auto def = DBHelper::GetVector2("", {7, 8});
    EXPECT_FLOAT_EQ(def.x, 7);
    EXPECT_FLOAT_EQ(def.y, 8);

    const auto list = DBHelper::GetVector2List("(1,2)(3,4)(5,6)(7,8)(9,10)", {});
    ASSERT_EQ(list.size(), 5u);
    // Element i holds (2i + 1, 2i + 2), so index 2 is (5,6); this checks the order as well as the
    // count.
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_FLOAT_EQ(list[i].x, static_cast<float>(2 * i + 1));
        EXPECT_FLOAT_EQ(list[i].y, static_cast<float>(2 * i + 2));
    }
    const auto spaced = DBHelper::GetVector2List("(1,2), (a)", {});
    ASSERT_EQ(spaced.size(), 2u);  // a group that reads nothing is a zero element
    EXPECT_FLOAT_EQ(spaced[1].x, 0);
}

TEST(DBHelperTest, ColoursAreBytesOverTwoFiftyFiveWithAlphaZeroWhenMissing) {
    // 255 / 255 is 1. The default has alpha 1, so an alpha of 0 shows that it is not used to fill
    // the gap.
    const auto red = DBHelper::GetColor("(255,0,0)", {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    EXPECT_FLOAT_EQ(red.b, 0);
    EXPECT_FLOAT_EQ(red.a, 0);
    // An out-of-range component is dropped and the later ones move up.
    const auto moved = DBHelper::GetColor("(300,51,102)", {});
    // 300 is dropped, so 51 / 255 = 0.2 lands in r and 102 / 255 = 0.4 in g, with nothing left for
    // b.
    EXPECT_FLOAT_EQ(moved.r, 0.2f);
    EXPECT_FLOAT_EQ(moved.g, 0.4f);
    EXPECT_FLOAT_EQ(moved.b, 0);
}

TEST(DBHelperTest, TwoDimensionalListsAreNotReadFromText) {
    // The first form gives an empty list whatever the text and the current value; the keeping form
    // returns the current value unchanged.
    EXPECT_TRUE(DBHelper::GetTwoDList<int32_t>("1,2", {{1}}).empty());
    EXPECT_EQ(DBHelper::GetKeepTwoDList<std::string>("a", {{"x"}}), (std::vector<std::vector<std::string>>{{"x"}}));
}

TEST(DBHelperTest, DefaultCellTextsFollowTheTypeBits) {
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::Vector2), "(0,0)");
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::Vector3), "(0,0,0)");
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::Color), "(0,0,0,0)");
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::String), "");
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::Enum), "");
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::ULong), "");
    // Int needs a digit here, because an empty int cell is read as an error.
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::Int), "0");
    EXPECT_EQ(DBHelper::GetDefaultValueForType(BasicFieldType::Texture), "");
}

}  // namespace
