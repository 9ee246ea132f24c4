/*
 * Pins the exact text that NumberFormat produces for doubles, floats and integers under standard
 * specifiers and custom patterns. Most cases sit in tables of value, format and expected text, and
 * a loop reports the failing pair. The argument's type matters: it sets the default number of
 * digits, the width of negative hex values and which specifiers are accepted. Formats that do not
 * suit the type raise FormatError instead of falling back to another form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/NumberFormat.h"

using Tessary::NumberFormat;

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// The value is held as int64_t, so each row goes through the 64-bit overload. Cases that depend on
// another integer type are written out separately.
struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

}  // namespace

TEST(NumberFormatTest, DoublesFollowTheGameFormats) {
    // Rounding works on the decimal digits, not the binary value: 1.005 is stored slightly below
    // its written form, yet F2 gives 1.01. The sign or section is settled after rounding, so -0.2
    // under "+#;-#;zero" becomes 0 and takes the third section. A comma after the last digit place
    // divides by a thousand: 1234567 becomes 1234.567 and prints as 1,235.
    const DoubleCase cases[] = {
        // general form: 15 significant digits, exponent only below 0.0001 or from 10^15
        {1.0010000000474975, "G15", "1.0010000000475"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {-0.0, "", "0"},
        {0.125, "G2", "0.13"},
        {1234.5678, "g3", "1.23e+03"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.5, "R", "0.5"},
        // fixed, number, percent, scientific, currency: halves round away from zero on the decimal form
        {1234.5, "N0", "1,235"},
        {-1234.5678, "N2", "-1,234.57"},
        {1234567.0, "N0", "1,234,567"},
        {0.5, "N0", "1"},
        {1.5, "F2", "1.50"},
        {1.005, "F2", "1.01"},
        {-2.5, "F0", "-3"},
        {-1e-7, "F2", "0.00"},
        {3.0, "f1", "3.0"},
        {0.256, "P1", "25.6 %"},
        {-0.5, "P0", "-50 %"},
        {1234.5678, "E2", "1.23E+003"},
        {0.0, "E", "0.000000E+000"},
        {-0.000123, "e1", "-1.2e-004"},
        {1234.5, "C",
         "\xC2\xA4"
         "1,234.50"},
        {-1234.5, "C",
         "(\xC2\xA4"
         "1,234.50)"},
        // custom patterns
        {2.345, "0.##", "2.35"},
        {2.355, "0.##", "2.36"},
        {2.0, "0.##", "2"},
        {-0.001, "0.##", "0"},
        {12.5, "0.# ", "12.5 "},
        {1234567.891, "#,##0.##", "1,234,567.89"},
        {0.0, "#,##0.##", "0"},
        {0.0, "#.##", ""},
        {1234567.0, "#,##0,", "1,235"},
        {3.0, "00.0", "03.0"},
        {1.5, "0.00", "1.50"},
        {0.25, "0%", "25%"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.0012, "0.0e0", "1.2e-3"},
        {5.0, "+#;-#;0", "+5"},
        {-5.0, "+#;-#;0", "-5"},
        {0.0, "+#;-#;0", "0"},
        {-0.2, "+#;-#;zero", "zero"},
        {-5.0, "#;(#)", "(5)"},
        {7.0, "'#'0\\%", "#7%"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {std::nan(""), "N0", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "0.##", "-Infinity"},
    };
    for (const auto& c : cases) {
        // The value and format are added to the failure message because all rows share this one
        // line.
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, FloatsKeepSevenDigits) {
    EXPECT_EQ(NumberFormat::Format(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Format(1.001f), "1.001");
    EXPECT_EQ(NumberFormat::Format(1.0f / 3.0f), "0.3333333");
    // The number has eight digits before the point, one more than a float keeps, so it switches to
    // exponent form and rounds 1.6777216 to 1.677722.
    EXPECT_EQ(NumberFormat::Format(16777216.0f), "1.677722E+07");
    EXPECT_EQ(NumberFormat::Format(1.001f, "F5"), "1.00100");
    EXPECT_EQ(NumberFormat::Format(0.1f, "R"), "0.1");
    // the same float widened to double shows its binary tail
    EXPECT_EQ(NumberFormat::Format(static_cast<double>(1.001f), "G15"), "1.00100004673004");
}

// Integers must not pass through a double, which cannot hold every 64-bit value. The smallest
// int64_t is included because its magnitude does not fit in int64_t, so simply negating it would
// overflow.
TEST(NumberFormatTest, IntegersAreExact) {
    const IntCase cases[] = {
        {5, "D2", "05"},
        {123, "D2", "123"},
        {-5, "D3", "-005"},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {5, "F1", "5.0"},
        {12345, "G2", "1.2E+04"},
        {0, "+#;-#;0", "0"},
        {7, "+#;-#;0", "+7"},
        {-7, "+#;-#;0", "-7"},
        {1234567, "#,##0.##", "1,234,567"},
        {0, "#", ""},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
    // This value is above the int64_t range, so it cannot be a row of the table. It must not be
    // read as -1.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
}

TEST(NumberFormatTest, HexShowsTheTypesWidth) {
    EXPECT_EQ(NumberFormat::Format(255, "X"), "FF");
    EXPECT_EQ(NumberFormat::Format(255, "x4"), "00ff");
    // A plain int shows 32 bits, hence eight digits, while the same -1 as int64_t shows sixteen.
    EXPECT_EQ(NumberFormat::Format(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    // The number after X is a minimum width: X2 pads short values but never cuts ABCD down to CD.
    EXPECT_EQ(NumberFormat::Format(uint32_t{0xABCDu}, "X2"), "ABCD");
}

TEST(NumberFormatTest, SpecifiersThatDoNotFitTheTypeRaise) {
    // D and X are for integers only, and R is for floating point only. An unknown letter such as Q
    // raises as well and is not taken as a custom pattern.
    EXPECT_THROW(NumberFormat::Format(1.5, "D2"), Tessary::FormatError);
    EXPECT_THROW(NumberFormat::Format(1.5, "X"), Tessary::FormatError);
    EXPECT_THROW(NumberFormat::Format(5, "R"), Tessary::FormatError);
    EXPECT_THROW(NumberFormat::Format(5, "Q"), Tessary::FormatError);
}
