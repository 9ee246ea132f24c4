#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Tessary/Text/StringEx.h"
#include "support/FreshEngineTest.h"
#include "ui/UITool.h"

namespace {

class UIToolTest : public testsupport::FreshEngineTest {};

TEST_F(UIToolTest, TheColonTextKeepsWholeDaysInTheHours) {
    const std::pair<int64_t, const char*> cases[] = {
        {3725, "01:02:05"}, {65, "01:05"}, {7, "7s"}, {90000, "25:00:00"}, {86400 * 2 + 61, "48:01:01"}, {-5, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UITool::TimeToColon(seconds), text) << seconds;
}

TEST_F(UIToolTest, LeftTimeTextsAreEmptyWhenNothingIsLeftAndMinutesAreWhole) {
    EXPECT_EQ(UITool::LeftTimeToText(0), "");
    EXPECT_EQ(UITool::LeftTimeToTextWithNextLine(0), "");
    EXPECT_EQ(UITool::LeftTimeToText(61),
              StringEx::ToLang("Lo_Time_LeftTime") + " " + UITool::TimeToTextAll(61));
    EXPECT_EQ(UITool::LeftTimeToTextWithNextLine(61),
              StringEx::ToLang("Lo_Time_LeftTime") + "\n" + UITool::TimeToTextAll(61));
    EXPECT_EQ(UITool::SecToMin(119), "1" + StringEx::ToLang("Lo_Time_Minute"));
    EXPECT_EQ(UITool::LeftTimeToTextTwoUnit(0), "0");
}

}  // namespace
