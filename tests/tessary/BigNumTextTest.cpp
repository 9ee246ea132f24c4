/*
 * Checks how amounts become text and how text becomes amounts, under the shipped settings, under
 * settings files written by the tests, and in labels with translated formats. Settings, assets and
 * the context that supplies translations are shared between tests, so the fixtures reset them
 * before and after each case. Some tests write to the shared BigNumSetting directly; others write
 * a file, which must exist before the first conversion loads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BigNumPrint.h"
#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/BigNum/BigNumSetting.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/TessaryContext.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"

using Tessary::BigNum;
using Tessary::BigNumEx;
using Tessary::BigNumSetting;

namespace {

// The asset store owns the settings asset; dropping both lets the next use load it afresh.
void ResetAssets() {
    platform::Resources::ResetAll();
    Tessary::SingletonRegistry::ResetAll();
}

// Every case starts from the shipped settings asset (letters a to z, limit 3, two decimals).
class BigNumTextTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAssets(); }
    void TearDown() override { ResetAssets(); }
};

std::string Zeros(int count) { return std::string(static_cast<size_t>(count), '0'); }

TEST_F(BigNumTextTest, ShippedAssetHoldsTheDefaults) {
    const BigNumSetting* setting = BigNumSetting::Instance();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->limitFullStringDigit, 3);
    EXPECT_EQ(setting->defaultDecimalPointDigit, 2);
    EXPECT_EQ(setting->words, u"abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(setting->GetIndex(u'c'), 2);
    // Letters are matched by case, and one outside the set gives -1.
    EXPECT_EQ(setting->GetIndex(u'A'), -1);
}

TEST_F(BigNumTextTest, GoldenTexts) {
    struct Case {
        BigNum value;
        std::string text;
        std::string upperDigit;
        std::string full;
        std::string logText;
    };
    // ToString cuts the mantissa while ToLogStr rounds it: 12346 shows as 12.34a but logs as
    // 12.35_3, the number after the underscore being three per unit. ToStringUpperDigit stays one
    // unit lower, so 1234567 reads 1234.56a. At unit 0, 999.99 is shortened to 999 and only the
    // full and log forms keep the decimals.
    const Case cases[] = {
        {BigNum(0), "0", "0", "0", "0_0"},
        {BigNum(7), "7", "7", "7", "7_0"},
        {BigNum(999.99), "999", "999", "999.99", "999.99_0"},
        {BigNum(1000), "1a", "1000", "1000", "1_3"},
        {BigNum(1500), "1.5a", "1500", "1500", "1.5_3"},
        {BigNum(12346), "12.34a", "12346", "12346", "12.35_3"},
        {BigNum(999999), "999.99a", "999999", "999999", "1000_3"},
        {BigNum(1234567), "1.23b", "1234.56a", "1234567", "1.23_6"},
        {BigNum(1, 26), "1z", "1000y", "1" + Zeros(78), "1_78"},
        {BigNum(1, 27), "1aa", "1000z", "1" + Zeros(81), "1_81"},
        {BigNum(-1500), "-1.5a", "-1500", "-1500", "-1.5_3"},
        {BigNum(0.5), "0", "0", "0.5", "0.5_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.value));
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(c.value.ToStringUpperDigit(), c.upperDigit);
        EXPECT_EQ(c.value.ToStringFull(), c.full);
        EXPECT_EQ(BigNumEx::ToLogStr(c.value), c.logText);
    }
}

TEST_F(BigNumTextTest, CutTextsAndSmallValues) {
    EXPECT_EQ(BigNum(0.005).ToString(), "0.00");
    // The sum is 1.001 at unit 1, and its text is cut after two decimals without dropping the
    // zeros that remain.
    EXPECT_EQ((BigNum(1000) + BigNum(1)).ToString(), "1.00a");
    EXPECT_EQ(BigNum(1.99, 1).ToString(0, true), "1a");
    EXPECT_EQ(BigNum(1.234567, 2).ToString(2, false), "1.23");
    EXPECT_EQ(BigNum(1.234567, 2).ToStringUpperDigit(1, false), "1234.5");
    EXPECT_EQ(BigNum(-5).ToString(), "-5");
    // Decimals are counted on the whole amount: 1.234567 at unit 1 is 1234.567, so three of the
    // six are left.
    EXPECT_EQ(BigNum(1.234567, 1).GetDecimalPointCount(), 3);
    EXPECT_EQ(BigNum(1500).GetDecimalPointCount(), 0);
    EXPECT_EQ(BigNum(1.2345678, 1).ToStringFull(), "1234.5678");
    // Tiny mantissas are written out, never in exponent form, so cutting them keeps their meaning.
    EXPECT_EQ(BigNum(0.000015).ToString(), "0.00");
    EXPECT_EQ(BigNum(0.000015).ToString(6, true), "0.000015");
    EXPECT_EQ(BigNum(0.00001).ToStringFull(), "0.00001");
    EXPECT_EQ(BigNum(-0.00001).GetDecimalPointCount(), 5);

    BigNum value(2.9999999, 1);
    // The call also truncates the variable itself: 2999.9999 becomes 2999, stored as 2.999, and
    // the text then shows two of those decimals.
    EXPECT_EQ(value.ToStringTruncate(), "2.99a");
    EXPECT_DOUBLE_EQ(value.v(), 2.999);

    EXPECT_EQ(BigNumEx::ToExponential(BigNum(1234567)), "1.23e+6");
    EXPECT_EQ(Tessary::StringFormat::Format("{0} coins", BigNum(1500)), "1.5a coins");
}

TEST_F(BigNumTextTest, WholeNumbersFollowTheLimitOfTheAsset) {
    BigNumSetting* setting = BigNumSetting::Instance();
    ASSERT_NE(setting, nullptr);
    // This changes the shared settings object in place; TearDown drops it, so the limit does not
    // reach the next test.
    setting->limitFullStringDigit = 6;
    EXPECT_EQ(BigNum(123456).ToString(), "123,456");
    // Seven digits exceed the limit of six, so the letters come back.
    EXPECT_EQ(BigNum(1234567).ToString(), "1.23b");
    EXPECT_EQ(BigNum(123456).ToStringUpperDigit(), "123,456");

    // With a negative limit even 0.5 keeps its decimal, where the shipped limit of 3 shows 0.
    setting->limitFullStringDigit = -1;
    EXPECT_EQ(BigNum(7).ToString(), "7");
    EXPECT_EQ(BigNum(7).ToStringUpperDigit(), "7");
    EXPECT_EQ(BigNum(0.5).ToString(), "0.5");

    setting->defaultDecimalPointDigit = 0;
    // With two letters the units run x, y, xx, so unit 3 is the first with two letters.
    setting->words = u"xy";
    EXPECT_EQ(BigNum(1.5, 3).ToString(), "1xx");
}

TEST_F(BigNumTextTest, UnitLettersBothWays) {
    struct Case {
        const char* letters;
        uint32_t unit;
    };
    // The letters count from 1 and there is no zero letter: z is 26, aa is 26 + 1 = 27, and zz is
    // 26 * 26 + 26 = 702, which makes aaa 703.
    const Case cases[] = {{"", 0},    {"a", 1},    {"z", 26},    {"aa", 27},     {"az", 52},
                          {"ba", 53}, {"zz", 702}, {"aaa", 703}, {"zzz", 18278}, {"aaaa", 18279}};
    for (const Case& c : cases) {
        EXPECT_EQ(BigNum::ParseUnit(c.letters), c.unit) << c.letters;
        EXPECT_EQ(BigNum::GetUnitStr(c.unit), c.letters) << c.unit;
    }
    EXPECT_EQ(BigNum(1.5, 3).GetUnitStr(), "c");
    // One letter outside the set voids the whole unit, even after a valid one.
    EXPECT_EQ(BigNum::ParseUnit("aZ"), 0u);
    EXPECT_EQ(BigNum::ParseUnit("\xff"), 0u);
}

TEST_F(BigNumTextTest, ReadingTableTexts) {
    struct Case {
        const char* text;
        BigNum value;
    };
    // The leading number is read first and the rest is taken as unit letters, so the e in 1e5
    // starts a unit, not an exponent; e5 is no valid unit, and 1 remains. Text without a leading
    // number gives zero. 2500b is normalised from unit 2 to 2.5 at unit 3.
    const Case cases[] = {
        {"1.5a", BigNum(1500)},       {"", BigNum(0)},         {"1.5A", BigNum(1.5)},     {"2aa", BigNum(2, 27)},
        {"2500b", BigNum(2.5, 3)},    {"12", BigNum(12)},      {"1.5x", BigNum(1.5, 24)}, {"abc", BigNum(0)},
        {"-3.25c", BigNum(-3.25, 3)}, {"1,500", BigNum(1500)}, {"1e5", BigNum(1)},        {"oops1", BigNum(0)},
    };
    for (const Case& c : cases) {
        const BigNum read = BigNum::FromString(c.text);
        EXPECT_EQ(read, c.value) << '"' << c.text << '"';
        // Amounts read from text arrive normalised, unlike those from FromJson.
        EXPECT_FALSE(read.IsDirty());
    }
    EXPECT_EQ(BigNum("2.5b"), BigNum(2.5, 2));
    EXPECT_EQ(BigNum(1.5, "b"), BigNum(1.5, 2));
    EXPECT_EQ(BigNum::FromString("7", "a"), BigNum(7000));
}

TEST_F(BigNumTextTest, ParseValueAcceptsNumbersOnly) {
    struct Case {
        const char* text;
        double value;
    };
    // Here the whole text has to be one number, so exponents count and anything left over makes
    // the result 0. Spaces around the number are accepted, spaces inside it are not, and a value
    // past the double range also gives 0.
    const Case cases[] = {
        {"12", 12.0},      {" 1.5 ", 1.5},     {"-3e2", -300.0}, {"+5", 5.0}, {"1,234.5", 1234.5}, {".5", 0.5},
        {"5.", 5.0},       {"2.5E-3", 0.0025}, {"abc", 0.0},     {".", 0.0},  {"1e", 0.0},         {"1.2.3", 0.0},
        {"Infinity", 0.0}, {"NaN", 0.0},       {"1e400", 0.0},   {"", 0.0},   {"--1", 0.0},        {"12 34", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(BigNum::ParseValue(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(BigNumTextTest, DisplayHelpers) {
    // A difference exactly as large as the tolerance still counts as close; 0.25 is exact in
    // binary, so no rounding blurs the edge.
    EXPECT_TRUE(BigNumEx::Approximately(1.0, 1.25, 0.25));
    EXPECT_FALSE(BigNumEx::Approximately(1.0, 1.25, 0.2));
    EXPECT_TRUE(BigNumEx::Approximately(BigNum(1.000001, 2), BigNum(1.000009, 2)));
    // The product is 1.1 at unit 2, so the units agree and the mantissas differ by 0.1, far more
    // than the tolerance.
    EXPECT_FALSE(BigNumEx::Approximately(BigNum(1, 2), BigNum(1000, 1) * BigNum(1.1)));
    EXPECT_EQ(BigNumEx::GetDigitCount(1234.0), 4);
    EXPECT_EQ(BigNumEx::GetDigitCount(0.5), 1);
    // The same result for zero as GetTotalDigit gives, here as a signed number.
    EXPECT_EQ(BigNumEx::GetDigitCount(0.0), std::numeric_limits<int32_t>::min() + 1);
    EXPECT_EQ(BigNumEx::GetDigitCount(-5.0), 1);
    EXPECT_TRUE(BigNumEx::HasDecimal(2.5));
    EXPECT_FALSE(BigNumEx::HasDecimal(-3.0));
}

class BigNumSettingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAssets();
        // The folder carries the name of the running test, so the tests of this fixture do not
        // share files.
        folder = std::filesystem::temp_directory_path() /
                 ("scrapline-bignum-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetRoot(folder);
    }
    void TearDown() override {
        ResetAssets();
        // The root is cleared before the folder is deleted, so nothing is left pointing at a
        // folder that is gone.
        platform::DataFolder::SetRoot({});
        std::filesystem::remove_all(folder);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before a conversion loads the file.
    void Write(const std::string& text) { std::ofstream(folder / "BigNumSetting.json") << text; }

    std::filesystem::path folder;
};

TEST_F(BigNumSettingFileTest, AuthoredLettersAndLimitsAreUsed) {
    Write(R"({"limitFullStringDigit": 6, "defaultDecimalPointDigit": 1, "words": "KMBT"})");
    EXPECT_EQ(BigNum(123456).ToString(), "123,456");
    EXPECT_EQ(BigNum(1.25, 2).ToString(), "1.2M");
    // With four letters unit 4 is T, and unit 5 starts again with two letters.
    EXPECT_EQ(BigNum::GetUnitStr(5), "KK");
    EXPECT_EQ(BigNum::FromString("3T"), BigNum(3, 4));
}

TEST_F(BigNumSettingFileTest, MissingAssetFallsBackToTheDefaultsAndSaysSoOnce) {
    Write(R"({"words": "xyz"})");
    EXPECT_EQ(BigNum(1500).ToString(), "1.5x");
    // Deleting the file is not enough: the loaded settings stay in use until the reset below drops
    // them.
    std::filesystem::remove(folder / "BigNumSetting.json");
    ResetAssets();

    platform::LogCapture log;
    EXPECT_EQ(BigNum(1500).ToString(), "1.5a");
    EXPECT_EQ(BigNum(2, 2).ToString(), "2b");
    // Two conversions without the asset give a single warning.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[Tessary BigNum]"));

    // Looked for again on the next use.
    Write(R"({"words": "xyz"})");
    EXPECT_EQ(BigNum(1500).ToString(), "1.5x");
}

TEST_F(BigNumSettingFileTest, FaultyLettersKeepTheDefaultLetters) {
    platform::LogCapture log;
    // The fields are judged separately: the empty letters are refused, but the limit of 4 is
    // taken, so 1500 is written out in full.
    Write(R"({"limitFullStringDigit": 4, "words": ""})");
    EXPECT_EQ(BigNum(1500).ToString(), "1,500");
    EXPECT_EQ(BigNum(1.5, 2).ToString(), "1.5b");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "empty"));

    // Without this reset the settings loaded above would stay in use and the new file would not be
    // read.
    ResetAssets();
    Write(R"({"words": 12})");
    EXPECT_EQ(BigNum(1.5, 2).ToString(), "1.5b");
    EXPECT_EQ(BigNum(1500).ToString(), "1.5a");
}

}  // namespace

namespace {

class BigNumLabelTest : public BigNumTextTest {
protected:
    void SetUp() override {
        BigNumTextTest::SetUp();
        Tessary::TessaryContext::ResetInstance();
        // The callback captures the fixture and reads its text when called, so a test may change
        // the text after SetUp. TearDown must reset the context before the fixture is destroyed,
        // or the callback would keep a dangling pointer.
        Tessary::TessaryContext::Instance()->SetUserContextClient([this](std::string_view key) -> std::string {
            if (key == "Lo_UI_Multiple") return multiple;
            if (key == "Lo_UI_Plus") return "+{0}";
            if (key == "Lo_Time_Hour") return "h";
            return "Not Find : " + std::string(key);
        });
    }
    void TearDown() override {
        Tessary::TessaryContext::ResetInstance();
        BigNumTextTest::TearDown();
    }

    std::string multiple = "x{0}";
};

TEST_F(BigNumLabelTest, LabelsShowTheTruncatedValue) {
    EXPECT_EQ(BigNumEx::ToX(BigNum(2.5)), "x2");
    EXPECT_EQ(BigNumEx::ToX(BigNum(1234567.8)), "x1.23b");
    EXPECT_EQ(BigNumEx::ToPlus(BigNum(2.9999999)), "+3");
    EXPECT_EQ(BigNumEx::ToPercent(BigNum(12.7)), "12%");
    EXPECT_EQ(BigNumEx::SecToHour(BigNum(7200)), "+2h");
    EXPECT_EQ(BigNumEx::SecToHour(BigNum(7199)), "+1h");
    // 1e27 seconds stop at the int32 maximum of 2147483647, and dividing by 3600 leaves 596523
    // whole hours.
    EXPECT_EQ(BigNumEx::SecToHour(BigNum(1, 9)), "+596523h");
}

TEST_F(BigNumLabelTest, ABrokenAuthoredFormatShowsAsItStands) {
    // The label passes one argument, so {1} has nothing to stand for; the format is shown unfilled
    // and the error names its key.
    multiple = "x{1}";
    platform::LogCapture log;
    EXPECT_EQ(BigNumEx::ToX(BigNum(3)), "x{1}");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Lo_UI_Multiple"));
}

}  // namespace
