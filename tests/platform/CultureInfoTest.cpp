/*
 * Looks up cultures by currency code and checks the amounts they format, including codes that
 * match no region.
 */
#include "platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(CultureInfoTest, TheFirstRegionPayingInTheCurrencyGivesItsCurrencyFormat) {
    const auto won = platform::CultureInfo::ForCurrency("krw");
    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(won->name(), "ko_KR");
    EXPECT_EQ(won->isoCurrencySymbol(), "KRW");
    EXPECT_EQ(won->FormatCurrency(5000.0), "₩5,000");
    EXPECT_EQ(won->FormatCurrency(4999.6), "₩5,000");  // the won has no minor unit

    const auto dollar = platform::CultureInfo::ForCurrency("USD");
    ASSERT_TRUE(dollar.has_value());
    // Only the digits and separators are compared, which leaves the symbol and its position open
    // to whichever region is found first.
    EXPECT_NE(dollar->FormatCurrency(1234.5).find("1,234.50"), std::string::npos);

    EXPECT_FALSE(platform::CultureInfo::ForCurrency("XQZ").has_value());
    EXPECT_FALSE(platform::CultureInfo::ForCurrency("").has_value());
}

}  // namespace
