/*
 * Checks the lookups over the sound table: the keys of a group, a random key from a group, the
 * music of an event world, and single rows read through ISoundTable. The fixture binds a small
 * sheet in place of the table's data, so the expected keys, orders and counts below all come from
 * SHEET. The last test first calls TableNeighbours::Register(), which puts the table behind the
 * interface the sound service uses.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ExtentionMethod.h"
#include "flow/FlowNeighbours.h"
#include "flow/ISoundTable.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Sound.h"
#include "tables/SoundTableSource.h"
#include "tables/TableNeighbours.h"
#include "tables/TableSoundData.h"
#include "tables/generated/TableSound.h"

using platform::LogLevel;
using Tessary::Table::TableSound;

namespace {

// The three JunkHit rows are not adjacent, so a group has to be gathered from the whole sheet.
// JunkTouch has a single row, and the button row belongs to no group.
constexpr const char* SHEET = R"(DB_FIELD_NAMES,resource,path,volume,overlapMax,mixer,mixerGroup,has3dSound,soundGroup
DB_FIELD_TYPES,string,string,float,int,string,string,bool,string
Sound_Sfx_JunkHit_1,Hit_1,Sfx,0.7,4,Sfx,Sfx,1,JunkHit
Sound_Sfx_Button_Common,Button_Common,Sfx,1,2,Sfx,UI,0,
Sound_Sfx_JunkHit_2,Hit_2,Sfx,0.7,4,Sfx,Sfx,1,JunkHit
Sound_Sfx_JunkTouch_1,Touch_1,Sfx,0.7,4,Sfx,Sfx,1,JunkTouch
Sound_Sfx_JunkHit_3,Hit_3,Sfx,0.7,4,Sfx,Sfx,1,JunkHit
)";

class SoundTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableSound>("Sound", SHEET);
    }

    testsupport::SheetTables sheets;
};

TEST_F(SoundTest, AGroupListsItsKeysInRowOrderAndIsBuiltOnce) {
    const std::vector<std::string>& hit = Tables::Sound::GetGroups(Tables::Sound::GROUP_JUNK_HIT);
    const std::vector<std::string> expected{"Sound_Sfx_JunkHit_1", "Sound_Sfx_JunkHit_2", "Sound_Sfx_JunkHit_3"};
    EXPECT_EQ(hit, expected);
    // Comparing addresses shows that the second call returns the cached list and not an equal
    // copy.
    EXPECT_EQ(&Tables::Sound::GetGroups("JunkHit"), &hit);
    // Other groups join the cache without moving the list already handed out.
    EXPECT_EQ(Tables::Sound::GetGroups("JunkTouch").size(), 1u);
    EXPECT_EQ(&Tables::Sound::GetGroups("JunkHit"), &hit);
}

TEST_F(SoundTest, AGroupWithoutRowsIsEmptyAndDrawsNothing) {
    EXPECT_TRUE(Tables::Sound::GetGroups(Tables::Sound::GROUP_MAN_WALK).empty());
    // Callers have to check for null before they dereference the drawn key.
    EXPECT_EQ(Tables::Sound::GetRandInGroup("ManWalk"), nullptr);
    // Group names compare exactly.
    EXPECT_TRUE(Tables::Sound::GetGroups("junkhit").empty());
}

TEST_F(SoundTest, ARandomKeyOfAGroupOfThreeComesUpAboutOneTimeInThree) {
    // A fixed seed makes the draws the same on each run.
    ExtentionMethod::_rand().Seed(5);
    std::map<std::string, int> seen;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) ++seen[*Tables::Sound::GetRandInGroup("JunkHit")];
    ASSERT_EQ(seen.size(), 3u);
    // The expected count is 1000 per key with a standard deviation of about 26 (the root of 3000 *
    // 1/3 * 2/3), so 120 leaves more than four deviations of room.
    for (const auto& [key, count] : seen) EXPECT_NEAR(count, draws / 3, 120) << key;
}

TEST_F(SoundTest, EventWorldsHaveTheirOwnMusicAndTheMainWorldKeepsItsOwn) {
    EXPECT_EQ(Tables::Sound::GetEventBgmKey(WorldType::Main), std::nullopt);
    EXPECT_EQ(Tables::Sound::GetEventBgmKey(WorldType::GoldMine), "Sound_BGM_GoldMine");
    EXPECT_EQ(Tables::Sound::GetEventBgmKey(WorldType::Galaxy), "Sound_BGM_Galaxy");
    EXPECT_EQ(Tables::Sound::GetEventBgmKey(WorldType::DiamondMine), "Sound_BGM_DiamondMine");
    // A value outside the known worlds throws, unlike Main, which simply has no event music.
    EXPECT_THROW(Tables::Sound::GetEventBgmKey(static_cast<WorldType>(9)), std::out_of_range);
}

TEST_F(SoundTest, TheSoundServiceReadsRowsThroughTheRegisteredTable) {
    TableNeighbours::Register();
    const ISoundTable* table = FlowNeighbours::soundTable();
    ASSERT_NE(table, nullptr);
    const auto row = table->GetTableSoundData("Sound_Sfx_Button_Common");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->resource, "Button_Common");
    EXPECT_EQ(row->path, "Sfx");
    EXPECT_EQ(row->mixer, "Sfx");
    EXPECT_EQ(row->mixerGroup, "UI");
    EXPECT_FLOAT_EQ(row->volume, 1.0f);
    EXPECT_EQ(row->overlapMax, 2);
    EXPECT_FALSE(row->has3dSound);
    EXPECT_TRUE(table->GetTableSoundData("Sound_Sfx_JunkHit_1")->has3dSound);

    // Capturing starts before the failed lookup, which has to log both a warning and an error as
    // well as return nothing.
    platform::LogCapture log;
    EXPECT_EQ(table->GetTableSoundData("Sound_Sfx_Nothing"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not Find TableSoundData // KeyName : Sound_Sfx_Nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Table Key Error Or Data was not Bind Sound_Sfx_Nothing"));
    ASSERT_NE(table->GetRandInGroup("JunkTouch"), nullptr);
    // With one row in the group the random draw has only one possible result.
    EXPECT_EQ(*table->GetRandInGroup("JunkTouch"), "Sound_Sfx_JunkTouch_1");
    EXPECT_EQ(table->GetEventBgmKey(WorldType::Galaxy), "Sound_BGM_Galaxy");
}

}  // namespace
