/*
 * Checks small editor helpers that take their input as arguments and need no setup: highlighting a
 * match, changing and searching text, shortening asset paths and testing flags.
 */
#include <gtest/gtest.h>

#include "Tessary/Editor/FlagExtensions.h"
#include "Tessary/Editor/StringExtensions.h"

using Tessary::StringExtensions;

TEST(StringExtensionsTest, HighlightWrapsTheFirstMatchIgnoringCase) {
    // The match ignores case, but the wrapped text keeps its own spelling: "Define", not "define".
    EXPECT_EQ(StringExtensions::HighlightSubstring("Table Define", "define", "yellow"),
              "Table <color=yellow>Define</color>");
    // "Schema:" is not searched, but keeps its place.
    EXPECT_EQ(StringExtensions::HighlightSubstring("Schema: schema", "schema", "red"), "Schema: <color=red>schema</color>");
    EXPECT_EQ(StringExtensions::HighlightSubstring("abc", "", "red"), "abc");
    EXPECT_EQ(StringExtensions::HighlightSubstring("abc", "x", "red"), "abc");
}

TEST(StringExtensionsTest, SmallTextHelpers) {
    EXPECT_EQ(StringExtensions::UppercaseFirst("table"), "Table");
    EXPECT_EQ(StringExtensions::UppercaseFirst(""), "");
    // An empty text counts as containing anything, unlike an ordinary substring search.
    EXPECT_TRUE(StringExtensions::Contains("", "x", false));
    EXPECT_TRUE(StringExtensions::Contains("Define", "FINE", true));
    EXPECT_FALSE(StringExtensions::Contains("Define", "FINE", false));
    // Below Resources the folders are kept and the extension goes. Without a Resources folder only
    // the bare file name is left.
    EXPECT_EQ(StringExtensions::StripAssetPath("Assets/Resources/UI/Popup/UIPopX.prefab"), "UI/Popup/UIPopX");
    EXPECT_EQ(StringExtensions::StripAssetPath("Assets/Art/Icon.png"), "Icon");
}

TEST(StringExtensionsTest, FlagIsSetWhenEveryBitIs) {
    enum class Bits { A = 1, B = 2, AB = 3 };
    EXPECT_TRUE(Tessary::FlagExtensions::IsSet(Bits::AB, Bits::A));
    // A has one of the two bits in AB. Testing for any common bit would wrongly accept it.
    EXPECT_FALSE(Tessary::FlagExtensions::IsSet(Bits::A, Bits::AB));
}
