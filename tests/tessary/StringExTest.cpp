/*
 * Checks text helpers that must cope with null pointers, empty optionals and odd numbers without
 * failing. The first tests need no setup. The label tests need a text table, which the fixture
 * installs as a callback in the shared TessaryContext and removes afterwards. A label is made by
 * looking up its format there and filling in the number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Tessary/TessaryContext.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/LogCapture.h"

using Tessary::TessaryContext;

TEST(StringExTest, MissingAndEmptyTextsStayApart) {
    // Held in a typed variable so that a null const char* is what gets tested.
    const char* missing = nullptr;
    EXPECT_FALSE(StringEx::IsOk(""));
    EXPECT_FALSE(StringEx::IsOk(missing));
    EXPECT_TRUE(StringEx::IsOk("a"));
    EXPECT_TRUE(StringEx::IsEmpty(""));
    EXPECT_TRUE(StringEx::IsEmpty(std::nullopt));
    EXPECT_TRUE(StringEx::IsEqual(missing, std::nullopt));
    // A missing text equals another missing one but not an empty one, although IsOk turns down
    // both.
    EXPECT_FALSE(StringEx::IsEqual(missing, ""));
    EXPECT_FALSE(StringEx::IsEqual("a", "A"));
    EXPECT_TRUE(StringEx::IsEqual(std::string("ab"), "ab"));
    EXPECT_TRUE(StringEx::NotEqual("", missing));
    EXPECT_EQ(StringEx::GetSafe(missing), "");
    EXPECT_EQ(StringEx::GetSafe(missing, "dflt"), "dflt");
    // GetSafe replaces an empty text too, so the default is not kept for null alone.
    EXPECT_EQ(StringEx::GetSafe("", "dflt"), "dflt");
    EXPECT_EQ(StringEx::GetSafe("text", "dflt"), "text");
}

TEST(StringExTest, SafeTextOfObjects) {
    const std::unique_ptr<int> none;
    const auto five = std::make_unique<int>(5);
    EXPECT_EQ(StringEx::ToSafeStr(nullptr), "NULL");
    // The cast picks the text case, where a null pointer must be noticed before any character is
    // read.
    EXPECT_EQ(StringEx::ToSafeStr(static_cast<const char*>(nullptr)), "NULL");
    EXPECT_EQ(StringEx::ToSafeStr(none), "NULL");
    EXPECT_EQ(StringEx::ToSafeStr(five), "5");
    EXPECT_EQ(StringEx::ToSafeStr(std::optional<double>()), "NULL");
    EXPECT_EQ(StringEx::ToSafeStr(std::optional<double>(1.5)), "1.5");
    EXPECT_EQ(StringEx::ToSafeStr(true), "True");
    EXPECT_EQ(StringEx::ToSafeStr(std::string("s")), "s");
}

TEST(StringExTest, SignsAndNumberLabels) {
    EXPECT_EQ(StringEx::Sign(-7), -1);
    EXPECT_EQ(StringEx::Sign(0), 0);
    EXPECT_EQ(StringEx::Sign(3), 1);
    EXPECT_EQ(StringEx::Sign(0.0f), 0.0f);
    EXPECT_EQ(StringEx::Sign(-0.5f), -1.0f);
    // NaN is neither above nor below zero, so it ends up with the sign 0.
    EXPECT_EQ(StringEx::Sign(std::nanf("")), 0.0f);
    EXPECT_EQ(StringEx::ToLv(5), "Lv.5");
    EXPECT_EQ(StringEx::ToMinus(3), "-3");
    // The minus is put in front of the written number, not computed, so a negative input gets two.
    EXPECT_EQ(StringEx::ToMinus(-3), "--3");
}

TEST(StringExTest, PercentRoundsUpAndStopsAtAHundred) {
    // The value is taken times 100 and rounded up: 0.123 gives 12.3 and then 13, and -0.001 gives
    // -0.1 and then 0, written without a minus. Values from 1 upwards stop at 100, and NaN shows
    // the same. A huge negative value stops at the smallest 32-bit integer.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {1.0f, "100%"},  {3.2f, "100%"},  {std::nanf(""), "100%"},  {0.5f, "50%"},
        {0.001f, "1%"},  {0.0f, "0%"},    {0.999f, "100%"},         {-0.5f, "-50%"},
        {-0.001f, "0%"}, {0.123f, "13%"}, {-1e30f, "-2147483648%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringEx::ToPercent(c.value), c.expected) << c.value;
    }
}

TEST(StringExTest, SlashesAndParameterCounts) {
    EXPECT_EQ(StringEx::AddSlash("UI/Popup/"), "UI/Popup/");
    EXPECT_EQ(StringEx::AddSlash("UI/Popup"), "UI/Popup/");
    // An empty path stays empty, since a lone slash would turn it into a root path.
    EXPECT_EQ(StringEx::AddSlash(""), "");
    // Takes off one slash, not the whole run.
    EXPECT_EQ(StringEx::RemoveSlash("Prefabs/Factory//"), "Prefabs/Factory/");
    EXPECT_EQ(StringEx::RemoveSlash("Prefabs/Pool"), "Prefabs/Pool");
    EXPECT_EQ(StringEx::RemoveSlash(""), "");
    EXPECT_EQ(StringEx::GetParamCount("{0} of {1}"), 2);
    EXPECT_EQ(StringEx::GetParamCount("no braces"), 0);
    // Counts closed brace pairs by their look, not by format rules: the doubled braces give one
    // match, the unclosed "{a" gives none, and a pair with a line break inside is not matched
    // either.
    EXPECT_EQ(StringEx::GetParamCount("{{0}} {a"), 1);
    EXPECT_EQ(StringEx::GetParamCount("{\n}"), 0);
    EXPECT_EQ(StringEx::GetParamCount(nullptr), 0);
}

namespace {

// A small text table standing in for the game's.
class StringExLangTest : public ::testing::Test {
protected:
    void SetUp() override {
        TessaryContext::ResetInstance();
        // Answers every key, as an unknown one gets a text that names it. ToLang passes that text
        // on unchanged.
        TessaryContext::Instance()->SetUserContextClient([](std::string_view key) -> std::string {
            if (key == "Lo_UI_Plus") return "+{0}";
            if (key == "Lo_UI_Multiple") return "x{0}";
            if (key == "Lo_Broken") return "{1}";
            return "Not Find : " + std::string(key);
        });
    }
    void TearDown() override { TessaryContext::ResetInstance(); }
};

}  // namespace

TEST_F(StringExLangTest, LabelsUseTheLocalisedFormats) {
    EXPECT_EQ(StringEx::ToLang("Lo_UI_Plus"), "+{0}");
    EXPECT_EQ(StringEx::ToLang("Lo_Missing"), "Not Find : Lo_Missing");
    EXPECT_EQ(StringEx::ToPlus(3), "+3");
    EXPECT_EQ(StringEx::ToX(4), "x4");
    // Floats are written without trailing zeros, so 2.0 becomes "2", and a third stops at seven
    // digits.
    EXPECT_EQ(StringEx::ToX(1.5f), "x1.5");
    EXPECT_EQ(StringEx::ToX(0.25f), "x0.25");
    EXPECT_EQ(StringEx::ToX(2.0f), "x2");
    EXPECT_EQ(StringEx::ToX(1.0f / 3.0f), "x0.3333333");
}

TEST_F(StringExLangTest, WithoutATextTableTheLabelsAreEmpty) {
    // Drops the callback installed by SetUp, which leaves a context without a table.
    TessaryContext::ResetInstance();
    EXPECT_EQ(StringEx::ToLang("Lo_UI_Plus"), "");
    EXPECT_EQ(StringEx::ToPlus(3), "");
}

TEST_F(StringExLangTest, AFormatThatDoesNotFitIsShownAsItStands) {
    // The format asks for argument 1, but ToPlus supplies only argument 0. The raw format is shown
    // and one error is logged, so a broken translation does not stop the caller.
    TessaryContext::Instance()->SetUserContextClient([](std::string_view) { return std::string("+{1}"); });
    platform::LogCapture capture;
    EXPECT_EQ(StringEx::ToPlus(3), "+{1}");
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
}
