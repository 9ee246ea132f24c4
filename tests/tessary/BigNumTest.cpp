/*
 * Pins down BigNum's arithmetic, ordering, conversions, JSON form and log lines with small tables
 * of cases. An amount is a mantissa v and a unit u worth v times 1000^u. The setters store what
 * they are given and mark the pair dirty, and reading v() or u() normalises it in place, so where
 * a test asks IsDirty the order of its lines matters. Tests that count log lines create their
 * LogCapture before the calls that log.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "BigNumPrint.h"
#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumJson.h"
#include "platform/engine/LogCapture.h"

using Tessary::BigNum;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct PairCase {
    const char* name;
    BigNum value;
    double v;
    uint32_t u;
};

// With no tolerance given, the mantissa is compared by EXPECT_DOUBLE_EQ, which allows a few units
// in the last place rather than demanding identical bits.
void ExpectPair(const PairCase& c, double tolerance = 0.0) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.u(), c.u);
    if (tolerance == 0.0)
        EXPECT_DOUBLE_EQ(c.value.v(), c.v);
    else
        EXPECT_NEAR(c.value.v(), c.v, tolerance);
    // This has to follow the reads above, since reading is what clears the flag, even through a
    // const reference.
    EXPECT_FALSE(c.value.IsDirty());
}

TEST(BigNumTest, ConstructionNormalisesInBothDirections) {
    // 1234567 is divided by 1000 twice and ends at 1.234567, unit 2. Going the other way, 0.5 at
    // unit 2 becomes 500 at unit 1, while 0.5 at unit 0 has no lower unit to move to and stays
    // below 1.
    const PairCase cases[] = {
        {"nothing is zero", BigNum(), 0.0, 0},
        {"1234567", BigNum(1234567), 1.234567, 2},
        {"0.5 at unit 2", BigNum(0.5, 2), 500.0, 1},
        {"0.5 stays", BigNum(0.5), 0.5, 0},
        {"-1500", BigNum(-1500.0), -1.5, 1},
        {"zero at a high unit", BigNum(0.0, 40), 0.0, 0},
        {"0.001 at unit 1", BigNum(0.001, 1), 1.0, 0},
        {"whole numbers go exactly", BigNum(int64_t{123456789012}), 123.456789012, 3},
    };
    for (const PairCase& c : cases) ExpectPair(c);
}

TEST(BigNumTest, ArithmeticKeepsMoneyExact) {
    // Adding 999 to 1 at unit 20 adds 999 / 1000^20, about 1e-57, far below the precision of a
    // double, so the mantissa stays 1. Division by zero, or by an amount within the equality
    // tolerance of it, gives zero and does not throw.
    const PairCase cases[] = {
        {"1000 + 1", BigNum(1000) + BigNum(1), 1.001, 1},
        {"5a - 3a", BigNum(5, 1) - BigNum(3, 1), 2.0, 1},
        {"1500 - 500", BigNum(1500) - BigNum(500), 1.0, 1},
        {"3 - 5 goes negative", BigNum(3) - BigNum(5), -2.0, 0},
        {"a smaller operand far below no longer counts", BigNum(1, 20) + BigNum(999), 1.0, 20},
        {"2 x 3a", BigNum(2) * BigNum(3, 1), 6.0, 1},
        {"1a x 1a", BigNum(1, 1) * BigNum(1, 1), 1.0, 2},
        {"0.5 x 1.5a", BigNum(0.5) * BigNum(1.5, 1), 750.0, 0},
        {"1 / 1a", BigNum(1) / BigNum(1, 1), 0.001, 0},
        {"1b / 1a", BigNum(1, 2) / BigNum(1, 1), 1.0, 1},
        {"5 / 0", BigNum(5) / BigNum(0), 0.0, 0},
        {"5 / 0.000001 counts as zero", BigNum(5) / BigNum(0.000001), 0.0, 0},
        {"far smaller by far larger", BigNum(1) / BigNum(1, 200), 0.0, 0},
    };
    for (const PairCase& c : cases) ExpectPair(c);

    // 999 is held as 0.999 at unit 1, so the difference is about 0.001 and is multiplied back to
    // unit 0 together with its rounding error; hence the tolerance.
    ExpectPair({"1000 - 999", BigNum(1000) - BigNum(999), 1.0, 0}, 1e-12);
    EXPECT_TRUE(BigNum(1000) - BigNum(999) == BigNum(1));
    // A wallet of 1500 that pays 500 still affords 1000.
    EXPECT_TRUE(BigNum(1500) - BigNum(500) >= BigNum(1000));
    EXPECT_FALSE(BigNum(1500) - BigNum(500) < BigNum(1000));

    // The amount runs through 2000, 1500, 2500, 5000 and 1000, which covers each compound operator
    // once.
    BigNum wallet = 2000;
    wallet -= 500;
    wallet += BigNum(1, 1);
    wallet *= 2;
    wallet /= 5;
    EXPECT_EQ(wallet, BigNum(1000));
}

TEST(BigNumTest, EqualityAllowsATinyDifferenceButOrderingDoesNot) {
    EXPECT_TRUE(BigNum(1000) == BigNum(1, 1));
    // The mantissas differ by 0.000008, which is inside the tolerance of 0.00001; at different
    // units no such closeness helps.
    EXPECT_TRUE(BigNum(1.000001, 1) == BigNum(1.000009, 1));
    EXPECT_FALSE(BigNum(1, 1) == BigNum(1, 0));
    EXPECT_TRUE(BigNum(1, 1) != BigNum(1, 0));

    // These two are equal by tolerance and yet ordered, so ==, < and >= hold together. Code that
    // needs a strict order must not assume that == rules out <.
    const BigNum a(1.000001, 1);
    const BigNum b(1.000002, 1);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a < b);
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(b <= a);

    EXPECT_TRUE(a.Equals(std::any(b)));
    // As numbers these would be equal within the tolerance, since 1000 is 1 at unit 1; the
    // comparison fails because the any holds an int and not a BigNum.
    EXPECT_FALSE(a.Equals(std::any(1000)));
    EXPECT_FALSE(a.Equals(std::any()));
}

TEST(BigNumTest, OrderingLooksAtSignsThenUnitsThenMantissas) {
    struct Case {
        BigNum a;
        BigNum b;
        int compare;
    };
    // Among negatives a larger unit means a smaller number: -1 at unit 2 is a million below zero,
    // -999 at unit 1 only 999 thousand. Negative zero compares equal to zero.
    const Case cases[] = {
        {BigNum(-5, 1), BigNum(-3, 1), -1}, {BigNum(-1, 2), BigNum(-999, 1), -1}, {BigNum(0), BigNum(-0.5), 1},
        {BigNum(-0.0), BigNum(0), 0},       {BigNum(1, 2), BigNum(999, 1), 1},    {BigNum(2, 1), BigNum(3, 1), -1},
        {BigNum(-1), BigNum(1, 5), -1},     {BigNum(7, 3), BigNum(7, 3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
        EXPECT_EQ(c.a.CompareTo(c.b), c.compare);
        EXPECT_EQ(c.a > c.b, c.compare > 0);
        EXPECT_EQ(c.a < c.b, c.compare < 0);
        EXPECT_EQ(c.b.CompareTo(c.a), -c.compare);
    }
}

TEST(BigNumTest, WritesAreLazyAndReadsNormaliseInPlace) {
    BigNum num;
    num.v(1500.0);
    EXPECT_TRUE(num.IsDirty());
    // Operators work on their own copies; the caller's variable stays as it was.
    EXPECT_EQ(num + BigNum(500), BigNum(2, 1));
    EXPECT_TRUE(num.IsDirty());
    // Max, Min and Clamp hand back the argument as it was passed.
    EXPECT_TRUE(BigNum::Max(num, BigNum(1)).IsDirty());
    EXPECT_TRUE(BigNum::Min(num, BigNum(1, 9)).IsDirty());
    EXPECT_TRUE(BigNum::Clamp(num, BigNum(1), BigNum(1, 9)).IsDirty());
    // The value lies below the range, so the lower bound comes back, and that one was normalised
    // on construction.
    EXPECT_FALSE(BigNum::Clamp(num, BigNum(1, 5), BigNum(1, 9)).IsDirty());

    // The first read of either half settles both: 1500 at unit 0 becomes 1.5 at unit 1, so u() is
    // already right before v() is asked.
    EXPECT_EQ(num.u(), 1u);
    EXPECT_FALSE(num.IsDirty());
    EXPECT_DOUBLE_EQ(num.v(), 1.5);
    const BigNum copy(num);
    EXPECT_EQ(copy, BigNum(1500));

    BigNum units;
    // 0.25 at unit 3 is 250 at unit 2, and GetUnitDigit answers 2 * 3 = 6, so it normalises before
    // it counts; the raw unit would have given 9.
    units.u(3);
    units.v(0.25);
    EXPECT_EQ(units.GetUnitDigit(), 6u);
    EXPECT_DOUBLE_EQ(units.v(), 250.0);
    EXPECT_EQ(units.u(), 2u);
}

TEST(BigNumTest, TotalDigitFollowsTheLogarithm) {
    struct Case {
        BigNum value;
        uint32_t digits;
    };
    // The count is the base-10 logarithm cut towards zero, plus 1, plus three for each unit. For
    // 0.05 the logarithm is about -1.3, cut to -1, which gives 0; for 1.234567 at unit 2 it is 0 +
    // 1 + 6 = 7. Zero has no finite logarithm and gives the smallest int32 plus 1, which reads as
    // 2147483649 when unsigned.
    const Case cases[] = {
        {BigNum(1.5), 1u},  {BigNum(999), 3u},        {BigNum(1.234567, 2), 7u}, {BigNum(0.5), 1u},
        {BigNum(0.05), 0u}, {BigNum(0), 2147483649u}, {BigNum(-5, 1), 4u},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.GetTotalDigit(), c.digits) << ::testing::PrintToString(c.value);
}

TEST(BigNumTest, TruncateChangesTheValueItIsCalledOn) {
    // Decimals of the mantissa can still be whole numbers of the amount: 1.2345 at unit 1 is
    // 1234.5, so three decimals survive and 1.234 is left. At unit 0, 999.999995 is close enough
    // to count as 1000, which then reads as 1 at unit 1.
    const PairCase cases[] = {
        {"2.5", BigNum(2.5).Truncate(), 2.0, 0},
        {"2.9999999 counts as 3", BigNum(2.9999999).Truncate(), 3.0, 0},
        {"1234.5", BigNum(1234.5).Truncate(), 1.234, 1},
        {"1.2345a", BigNum(1.2345, 1).Truncate(), 1.234, 1},
        {"5 at unit 11 is left alone", BigNum(5.5, 11).Truncate(), 5.5, 11},
        {"999.999995 rounds up into the next unit", BigNum(999.999995).Truncate(), 1.0, 1},
        {"negative values move away from zero too", BigNum(-2.9999999).Truncate(), -3.0, 0},
        {"a negative whole number stays", BigNum(-3).Truncate(), -3.0, 0},
        {"-2.5", BigNum(-2.5).Truncate(), -2.0, 0},
    };
    for (const PairCase& c : cases) ExpectPair(c);

    BigNum hp(1.2345, 1);
    hp.Truncate();
    // Truncate leaves the pair dirty, so the flag has to be checked before the reads below clear
    // it.
    EXPECT_TRUE(hp.IsDirty());
    EXPECT_DOUBLE_EQ(hp.v(), 1.234);
    EXPECT_EQ(hp.u(), 1u);

    EXPECT_EQ(BigNum::FloorToInt(BigNum(1.5, 1)), 1500);
    EXPECT_EQ(BigNum::FloorToInt(BigNum(3, 2)), 3000000);
    // An amount outside the int32 range stops at the limit on its own side.
    EXPECT_EQ(BigNum::FloorToInt(BigNum(5, 11)), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(BigNum::FloorToInt(BigNum(-5, 11)), std::numeric_limits<int32_t>::min());
}

TEST(BigNumTest, PowGoesBeyondTheDoubleRange) {
    ExpectPair({"1.07^100", BigNum::Pow(1.07, 100), 867.716325566417, 0}, 1e-9);
    // 2^1024 is about 1.797e308, just past the largest double. Taking out 1000^102 = 1e306 leaves
    // 179.769.
    ExpectPair({"2^1024", BigNum::Pow(2, 1024), 179.769313486231, 102}, 1e-9);
    // Bases just below a power of ten would overflow a chunk of 309 / digits.
    ExpectPair({"9.99^400", BigNum::Pow(9.99, 400), 6.70185906006740, 133}, 1e-9);
    ExpectPair({"983.6^120", BigNum::Pow(983.6, 120), 137.474582045884, 119}, 1e-9);
    ExpectPair({"(2^-10)^-400", BigNum::Pow(0.0009765625, -400), 13.1820409343094, 401}, 1e-9);
    // A base near 1 with a huge exponent takes few chunks, not billions.
    ExpectPair({"1.0000001^1e9", BigNum::Pow(1.0000001, 1e9), 26.881037012649, 14}, 1e-3);
    ExpectPair({"2^-3", BigNum::Pow(2, -3), 0.125, 0});
    ExpectPair({"0.5^1e6 is below anything", BigNum::Pow(0.5, 1e6), 0.0, 0});
    ExpectPair({"1^1e300", BigNum::Pow(1, 1e300), 1.0, 0});

    // The result would have some 30 billion digits, about 10 billion units, more than a 32-bit
    // unit can hold. Pow throws here, whereas multiplication saturates.
    EXPECT_THROW(BigNum::Pow(2, 1e11), std::overflow_error);
    EXPECT_THROW(BigNum::Pow(0, -1), std::overflow_error);
    EXPECT_THROW(BigNum::Pow(2, INF), std::overflow_error);
}

TEST(BigNumTest, LogOfALargeNumber) {
    EXPECT_EQ(BigNum::Log(BigNum(1, 2), 10), BigNum(6));
    EXPECT_NEAR(BigNum::Log(BigNum::Pow(1.07, 500), 1.07).v(), 500.0, 1e-9);
    BigNum dirty;
    dirty.v(1500.0);
    // Base 1 has no logarithm, so the number comes back as it was passed, still waiting to be
    // normalised.
    const BigNum same = BigNum::Log(dirty, 1);
    EXPECT_TRUE(same.IsDirty());
    EXPECT_EQ(same, BigNum(1500));
}

TEST(BigNumTest, HashMatchesForEqualPairsAndFoldsZerosAndNaN) {
    EXPECT_EQ(BigNum(0).GetHashCode(), 0);
    // Negative zero equals zero, so the two must share a hash or a hash set could hold both.
    EXPECT_EQ(BigNum(-0.0).GetHashCode(), 0);
    EXPECT_EQ(BigNum(1500).GetHashCode(), BigNum(1.5, 1).GetHashCode());
    EXPECT_NE(BigNum(1500).GetHashCode(), BigNum(1.5, 2).GetHashCode());
    BigNum notANumber;
    notANumber.v(NaN);
    EXPECT_EQ(static_cast<uint32_t>(notANumber.GetHashCode()), 0x7FF00000u);

    // The first two are the same amount written in two ways, so they take one place in the set.
    const std::unordered_set<BigNum> set{BigNum(1500), BigNum(1.5, 1), BigNum(2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(BigNumTest, ConversionsToAndFromFloatingPoint) {
    // The float nearest 1.1 becomes the double 1.1, through its 7-digit decimal form.
    EXPECT_EQ(BigNum(1.1f).v(), 1.1);
    EXPECT_EQ(BigNum(0.3f).v(), 0.3);
    // Seven digits of 16777215 are 16777220, which is 16.77722 at unit 2.
    EXPECT_EQ(BigNum(16777215.0f).v(), 16.77722);
    // Very small floats keep 28 decimal places: 1.234567e-27 is left with 1.2e-27, and 1e-29 below
    // falls away entirely.
    EXPECT_EQ(BigNum(1.234567e-27f).v(), 1.2e-27);
    EXPECT_EQ(BigNum(1e-29f).v(), 0.0);
    EXPECT_THROW(BigNum(8e28f), std::overflow_error);
    EXPECT_THROW((void)BigNum(std::numeric_limits<float>::infinity()), std::overflow_error);
    EXPECT_THROW((void)BigNum(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
    // The constructors refuse infinity and NaN; the setters accept them.
    EXPECT_THROW((void)BigNum(INF), std::overflow_error);
    EXPECT_THROW(BigNum(NaN, 2), std::overflow_error);

    EXPECT_EQ(static_cast<double>(BigNum(1.5, 1)), 1500.0);
    // 1000^103 is 1e309, beyond the double range, so the conversion gives infinity and does not
    // throw. For float the same happens at 1e39.
    EXPECT_EQ(static_cast<double>(BigNum(1, 103)), INF);
    EXPECT_EQ(static_cast<float>(BigNum(1.5, 1)), 1500.0f);
    EXPECT_EQ(static_cast<float>(BigNum(1, 13)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(BigNum::UpScale(1.5, 2), 1.5e6);
}

TEST(BigNumTest, InfiniteAndNaNMantissasDoNotHang) {
    BigNum infinite;
    // Infinity has to go in through the setter because the constructor throws on it. The unit
    // stays 3, as no number of divisions would bring the mantissa below 1000.
    infinite.v(INF);
    infinite.u(3);
    EXPECT_EQ(infinite.u(), 3u);
    EXPECT_EQ(infinite.v(), INF);
    EXPECT_EQ((infinite + BigNum(1)).v(), INF);
    EXPECT_EQ((infinite * infinite).v(), INF);
    EXPECT_TRUE(infinite > BigNum(1, 3));
    EXPECT_NO_THROW((void)infinite.GetTotalDigit());
    BigNum infiniteAtZero;
    infiniteAtZero.v(INF);
    EXPECT_EQ(infiniteAtZero.Truncate().v(), INF);
    EXPECT_EQ(BigNum::FloorToInt(infiniteAtZero), std::numeric_limits<int32_t>::max());

    BigNum notANumber;
    notANumber.v(NaN);
    notANumber.u(5);
    EXPECT_TRUE(std::isnan(notANumber.v()));
    EXPECT_EQ(notANumber.u(), 5u);
    EXPECT_FALSE(notANumber == notANumber);
}

TEST(BigNumTest, JsonFormReadsThroughTheSetters) {
    EXPECT_EQ(BigNum(1.5, 2).ToJson(), R"({"v":1.5,"u":2})");
    EXPECT_EQ(BigNum(1500000).ToJson(), R"({"v":1.5,"u":2})");

    BigNum read = BigNum::FromJson(R"({"v":1500,"u":0})");
    EXPECT_TRUE(read.IsDirty());
    EXPECT_EQ(read.u(), 1u);
    EXPECT_FALSE(read.IsDirty());
    EXPECT_DOUBLE_EQ(read.v(), 1.5);

    // A missing mantissa counts as 0, and zero normalises to unit 0, so the unit that was read is
    // dropped.
    const BigNum unitOnly = BigNum::FromJson(R"({"u":3})");
    EXPECT_EQ(unitOnly.u(), 0u);
    EXPECT_EQ(unitOnly.v(), 0.0);

    const BigNum roundTrip = nlohmann::json::parse(nlohmann::json(BigNum(7.25, 9)).dump()).get<BigNum>();
    EXPECT_EQ(roundTrip, BigNum(7.25, 9));

    const auto dictionary = BigNum(2500).ToDictionary();
    // ToDictionary yields an nlohmann object, which sorts its keys, so u comes first here while
    // ToJson writes v first.
    EXPECT_EQ(dictionary.dump(), R"({"u":1,"v":2.5})");
}

TEST(BigNumTest, BrokenJsonReadsAsZeroWithALogLine) {
    platform::LogCapture log;
    EXPECT_EQ(BigNum::FromJson("{not json"), BigNum());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Tessary BigNum]"));

    // Each half falls back by itself: a negative unit becomes 0 and the mantissa 2 is kept. Each
    // bad field costs one warning.
    const BigNum negativeUnit = BigNum::FromJson(R"({"v":2,"u":-1})");
    EXPECT_EQ(negativeUnit.u(), 0u);
    EXPECT_EQ(negativeUnit.v(), 2.0);
    const BigNum textMantissa = BigNum::FromJson(R"({"v":"2","u":1})");
    EXPECT_EQ(textMantissa.v(), 0.0);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u);
}

TEST(BigNumTest, LogLinesCarryThePrefix) {
    platform::LogCapture log;
    BigNum::LogE("bad {0}", 7);
    BigNum::LogW("careful");
    BigNum::LogI("{0} and {1}", "a", BigNum(1500));
    // An assertion rather than an expectation, because the lines are indexed below and a missing
    // one would be read past the end.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[Tessary BigNum]bad 7");
    EXPECT_EQ(log.Lines()[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[1].text, "[Tessary BigNum]careful");
    EXPECT_EQ(log.Lines()[2].text, "[Tessary BigNum]a and 1.5a");
}

}  // namespace

// Past the largest unit an amount stops at the largest value of its sign, with a log line, wherever the unit is
// formed; it never wraps round to a small unit.
TEST(BigNumTest, UnitsPastTheLargestSaturate) {
    constexpr uint32_t MAX = BigNum::MAX_UNIT;
    platform::LogCapture log;
    const BigNum read = nlohmann::json::parse(R"({"v":1e300,"u":4294967295})").get<BigNum>();
    EXPECT_EQ(read.u(), MAX);
    EXPECT_LT(read.v(), 1000.0);
    EXPECT_GT(read.v(), 999.0);

    // The units of the product add up to nearly twice the maximum; a 32-bit sum would wrap.
    const BigNum huge(5.0, MAX - 1);
    const BigNum product = huge * huge;
    EXPECT_EQ(product.u(), MAX);
    EXPECT_GT(product, huge);
    EXPECT_EQ((BigNum(-5.0, MAX - 1) * huge).u(), MAX);
    // A negative product saturates downwards, so it must still lie below its negative factor.
    EXPECT_LT(BigNum(-5.0, MAX - 1) * huge, BigNum(-5.0, MAX - 1));
    EXPECT_EQ((huge * BigNum(0.0)).u(), 0u);
    EXPECT_EQ(BigNum(2000.0, MAX).u(), MAX);
    EXPECT_EQ((BigNum(999.0, MAX) + BigNum(999.0, MAX)).u(), MAX);

    // Units are counted in letters, and eight of them already reach about 2e11, past the 32-bit
    // maximum. The twenty letters below would overflow 64 bits as well.
    EXPECT_EQ(BigNum("1zzzzzzzz").u(), MAX);
    EXPECT_EQ(BigNum::ParseUnit("zzzzzzzzzzzzzzzzzzzz"), MAX);
    EXPECT_EQ(BigNum::ParseUnit("zzzzzzz!"), 0u);  // a letter outside the set still reads as no unit
    EXPECT_EQ(BigNum::ParseUnit("mwlqkwu"), MAX);  // the largest unit's own letters
    EXPECT_GE(log.Count(platform::LogLevel::Warning), 6u);
}

TEST(BigNumTest, TextFormsOfTheLargestUnitsStayShort) {
    platform::LogCapture log;
    const BigNum largest = nlohmann::json::parse(R"({"v":1,"u":4294967295})").get<BigNum>();
    EXPECT_EQ(largest.ToStringFull(), "1mwlqkwu");
    // 1365 units are 4095 digits plus the one before them, which makes 4096. One unit more gives
    // 4099 digits and falls back to letters.
    EXPECT_EQ(BigNum(1.5, 1365).ToStringFull().size(), 4096u);  // the longest text still written out in full
    EXPECT_EQ(BigNum(1.5, 1366).ToStringFull(), "1.5azn");
    for (const auto& text : {largest.ToString(), largest.ToStringUpperDigit(), largest.ToString(2, true)})
        EXPECT_LT(text.size(), 32u) << text;
    // Written with unit letters rather than all their digits, which is said once for each number.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "a number of 12884901886 digits is written with its unit"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "a number of 4099 digits"));
}

TEST(BigNumTest, PowOfANegativeBaseBeyondTheDoubleRange) {
    // The square is 1e602, which is 100 times 1000^200.
    const BigNum square = BigNum::Pow(-1e301, 2.0);
    EXPECT_EQ(square.u(), 200u);
    EXPECT_NEAR(square.v(), 100.0, 1e-9);
    const BigNum cube = BigNum::Pow(-1e301, 3.0);  // -1000^301, a rounding error below it
    // Rounding may leave the cube just under 1000 at unit 300 or at about 1 at unit 301. Scaling
    // it to unit 300 accepts both.
    EXPECT_NEAR(cube.v() * std::pow(1000.0, cube.u() - 300.0), -1000.0, 1e-9);
    EXPECT_EQ(BigNum::Pow(-1e305, 1000.0).u(), 101666u);
    EXPECT_THROW(BigNum::Pow(1e-320, -2.0), std::overflow_error);  // a subnormal base cannot be split
}

TEST(BigNumTest, NonFiniteJsonMantissasReadAsZero) {
    platform::LogCapture log;
    // JSON text has no form for infinity, so the value is built directly in memory rather than
    // parsed.
    const BigNum read = nlohmann::json{{"v", INF}, {"u", 2}}.get<BigNum>();
    EXPECT_EQ(read.v(), 0.0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "finite"));
}
