#include <gtest/gtest.h>

#include "support/FreshEngineTest.h"
#include "tables/Story.h"

namespace {

class TablesStoryTest : public testsupport::FreshEngineTest {};

TEST_F(TablesStoryTest, AStoryGroupIsItsLinesInTableOrder) {
    const auto& lines = Tables::Story::GetDialogKeys("Story_World_1");
    EXPECT_EQ(lines, (std::vector<std::string>{"Story_World_1_1", "Story_World_1_2"}));
    EXPECT_EQ(Tables::Story::Get("Story_World_1_1")->slotIdx, 0);
    EXPECT_TRUE(Tables::Story::GetDialogKeys("Story_None").empty());
    EXPECT_EQ(&Tables::Story::GetDialogKeys("Story_None"), &Tables::Story::GetDialogKeys("Story_None"));
}

}  // namespace
