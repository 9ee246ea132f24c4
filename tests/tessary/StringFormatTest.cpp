/*
 * Checks composite formatting, where {index,alignment:format} is replaced by an argument. Ordinary
 * values, a type with its own TextForm and declared enums go through the same Format call. Null
 * arguments become empty text, while a malformed composite or an unsuitable format throws
 * FormatError.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tessary/Log/Log.h"
#include "Tessary/Text/StringFormat.h"

using Tessary::FormatError;
using Tessary::StringFormat;

namespace {

struct Money {
    double amount;
};

}  // namespace

// Stands outside the unnamed namespace, because a specialization must be declared in a namespace
// that encloses the template, and before the first use with Money.
template <>
struct Tessary::TextForm<Money> {
    static std::string Format(const Money& value, std::string_view format) {
        // A plain {0} arrives with an empty format, which falls back to at most two decimals.
        return "$" + NumberFormat::Format(value.amount, format.empty() ? "0.##" : format);
    }
};

TEST(StringFormatTest, PlaceholdersTakeIndexAlignmentAndFormat) {
    EXPECT_EQ(StringFormat::Format("{0}", 5), "5");
    EXPECT_EQ(StringFormat::Format("{1:D2}:{0:D2}", 7, 3), "03:07");
    // A tie rounds away from zero: 1234.5 gives 1,235 and, below, 2.25 gives 2.3.
    EXPECT_EQ(StringFormat::Format("{0:N0}", 1234.5), "1,235");
    EXPECT_EQ(StringFormat::Format("{0:0.# }%", 12.5), "12.5 %");
    EXPECT_EQ(StringFormat::Format("+{0:f1}", 2.25f), "+2.3");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(StringFormat::Format("[{0,5}|{0,-5}|{1, 3}]", "ab", 7), "[   ab|ab   |  7]");
    EXPECT_EQ(StringFormat::Format("{0,3}", "\xEA\xB0\x80"), "  \xEA\xB0\x80");  // one Korean syllable is one place
    EXPECT_EQ(StringFormat::Format("{0}{1}{2}", true, 'x', std::string("s")), "Truexs");
    EXPECT_EQ(StringFormat::Format("<{0}>", static_cast<const char*>(nullptr)), "<>");
    EXPECT_EQ(StringFormat::Format("<{0}>", std::optional<int>()), "<>");
    EXPECT_EQ(StringFormat::Format("<{0}>", Tessary::NullableText()), "<>");
    EXPECT_EQ(StringFormat::Format("{0} / {0:0.0}", Money{1.5}), "$1.5 / $1.5");
}

TEST(StringFormatTest, DoubledBracesAreLiteral) {
    EXPECT_EQ(StringFormat::Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(StringFormat::Format("{{0}}", 1), "{0}");
    // Doubled braces work inside a format too: the # takes the 3 and the braces stay around it.
    EXPECT_EQ(StringFormat::Format("{0:{{#}}}", 3), "{3}");
}

TEST(StringFormatTest, BadCompositesRaise) {
    // One argument is passed, so "{1}" is well formed but out of range; the others break the
    // syntax.
    const char* const bad[] = {"{1}", "{0", "{", "}", "a}b", "{x}", "{0,}", "{0,-x}", "{0:N0", "{ 0}", "{0:{}"};
    for (const char* composite : bad) {
        EXPECT_THROW(StringFormat::Format(composite, 1), FormatError) << composite;
    }
    // D is for whole numbers, so a double is refused rather than rounded.
    EXPECT_THROW(StringFormat::Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(StringFormat::Format("{0}"), FormatError);
}

TEST(StringFormatTest, DeclaredEnumsWriteTheirNames) {
    EXPECT_EQ(StringFormat::Format("{0}/{0:D}/{0:X}", Log::Table), "Table/2/00000002");
    // No name is declared for 27, so the number is written instead.
    EXPECT_EQ(StringFormat::Format("{0}", static_cast<Log>(27)), "27");
    EXPECT_THROW(StringFormat::Format("{0:N0}", Log::Table), FormatError);
}
