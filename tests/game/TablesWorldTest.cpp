/*
 * Checks how worlds and chapters follow one another, how worlds are entered and cleared, and what
 * junk they give. Most tests read the shipped tables, so their expected keys change when the
 * sheets do, while the player's side comes from a fake state that each test sets through the
 * fixture. A call that finds no neighbour is judged by its result and its log line together. The
 * boss junk tests run on a copy of the table folder in which the Define table is replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "Tessary/table/CsvSheetReader.h"
#include "Tessary/table/SheetHeader.h"
#include "Tessary/table/TableAssetFormat.h"
#include "Tessary/table/TableAssetLoader.h"
#include "core/ExtentionMethod.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeTablePlayerState.h"
#include "support/FreshEngineTest.h"
#include "tables/Chapter.h"
#include "tables/Junk.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"

namespace World = Tables::World;
namespace Chapter = Tables::Chapter;
using platform::LogLevel;

namespace {

// The shipped worlds: five chapters of the main line (Chapter_1 holds World_1_1 .. World_1_7, Chapter_5 ends with
// World_5_11) and one event world with its own chapter per event world type.
class TablesWorldTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        state = &testsupport::FakeTablePlayerState::Install();
    }
    // Points at the fake that Install returned; the fixture does not own it.
    testsupport::FakeTablePlayerState* state = nullptr;
};

TEST_F(TablesWorldTest, NextWorldWithinAChapterAndIntoTheNext) {
    EXPECT_EQ(World::GetNextWorld("Chapter_1", "World_1_2"), "World_1_3");
    // World_1_7 is the last of its chapter, so the step goes to the first world of Chapter_2. The
    // call with one argument below finds the chapter from the world itself.
    EXPECT_EQ(World::GetNextWorld("Chapter_1", "World_1_7"), "World_2_1");
    EXPECT_EQ(World::GetNextWorld("World_2_1"), "World_2_2");
    EXPECT_EQ(World::GetNextChapter("World_1_1"), "Chapter_2");
}

TEST_F(TablesWorldTest, TheLastWorldOfALineHasNoNext) {
    platform::LogCapture log;
    EXPECT_EQ(World::GetNextWorld("World_5_11"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "다음 챕터는 없습니다."));
    // The next check expects the same warning text, so without this the line left by World_5_11
    // would satisfy it.
    log.Clear();
    EXPECT_EQ(World::GetNextWorld("World_1000_2"), "");  // an event line has one chapter
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "다음 챕터는 없습니다."));
}

// A wrong pairing of chapter and world gives the same empty key as the end of a line, but logs an
// error where the end logs a warning. The log level is what tells the two apart.
TEST_F(TablesWorldTest, NextWorldOfAWorldOutsideTheChapterOrOfAnEmptyChapterIsAnError) {
    platform::LogCapture log;
    EXPECT_EQ(World::GetNextWorld("Chapter_1", "World_2_1"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, " 월드목록에 해당 월드가 없음 World_2_1"));
    EXPECT_EQ(World::GetNextWorld("Chapter_9", "World_1_1"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, " 챕터에 해당하는 월드가 없음 Chapter_9"));
}

TEST_F(TablesWorldTest, PreviousWorldIsOneLevelDownAcrossChapters) {
    EXPECT_EQ(World::GetPrevWorld("World_2_1"), "World_1_7");
    EXPECT_EQ(World::GetPrevWorld("World_1_2"), "World_1_1");
    platform::LogCapture log;
    // The first world answers with itself, not with an empty key, so a caller that steps back in a
    // loop must stop when the key no longer changes. The chapter lookup differs: before Chapter_1
    // it gives an empty key.
    EXPECT_EQ(World::GetPrevWorld("World_1_1"), "World_1_1");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "World_1_1 가 맨 첫 월드입니다."));
}

TEST_F(TablesWorldTest, ChaptersStepByTheirNumberWithinTheirWorldType) {
    EXPECT_EQ(Chapter::GetChapters(WorldType::Main),
              (std::vector<std::string>{"Chapter_1", "Chapter_2", "Chapter_3", "Chapter_4", "Chapter_5"}));
    EXPECT_EQ(Chapter::GetNextChapterKey("Chapter_1"), "Chapter_2");
    EXPECT_EQ(Chapter::GetPreviousChapterKey("Chapter_2"), "Chapter_1");
    platform::LogCapture log;
    EXPECT_EQ(Chapter::GetPreviousChapterKey("Chapter_1"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, " 이전 챕터가 없습니다"));
    EXPECT_EQ(Chapter::GetNextChapterKey("Chapter_404"), "");
    // One unknown key leaves two errors, one from the table lookup and one from the chapter code.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Table] Table Key Error Or Data was not Bind Chapter_404"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, " 없는 챕터 키 Chapter_404"));
}

TEST_F(TablesWorldTest, PlaceInTheChapter) {
    // The place counts from 0, so the third world gives 2, and a world of another chapter gives
    // -1. GetWolrdToIdx below counts from 1.
    EXPECT_EQ(World::GetCurrentWorldIdx("Chapter_1", "World_1_3"), 2);
    EXPECT_EQ(World::GetCurrentWorldIdx("Chapter_1", "World_2_1"), -1);
    EXPECT_TRUE(World::IsFirstWorld("Chapter_2", "World_2_1"));
    EXPECT_FALSE(World::IsFirstWorld("Chapter_2", "World_2_2"));
    EXPECT_EQ(World::Get("World_2_1")->GetChapterNo(), 2);
    EXPECT_EQ(World::GetWolrdToIdx(1), "World_1_1");
    EXPECT_EQ(World::GetFirstWorld(), "World_1_1");
}

TEST_F(TablesWorldTest, EventWorldsByTheirNumber) {
    EXPECT_EQ(World::GetEventWorldKey(1), "World_1000_1");
    EXPECT_EQ(World::GetEventWorldKey(2), "World_1000_2");
    EXPECT_EQ(World::GetEventWorldKey(3), "World_1000_3");
    EXPECT_EQ(World::GetNextEventWorldNo(1), 2);
    // The event numbers run in a ring: after 3 comes 1 again.
    EXPECT_EQ(World::GetNextEventWorldNo(3), 1);
    EXPECT_EQ(World::GetWorldType("World_1000_3"), WorldType::DiamondMine);
}

// Asking whether a key is usable is the quiet way to test it; an unknown chapter key passed to
// GetNextChapterKey logs errors.
TEST_F(TablesWorldTest, AnUnknownKeyIsNotUsableAndLogsNothing) {
    platform::LogCapture log;
    EXPECT_FALSE(World::IsUsableWorldKey("World_9_9"));
    EXPECT_TRUE(World::IsUsableWorldKey("World_1_1"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TablesWorldTest, EntryRewardsAndClearing) {
    EXPECT_FALSE(World::HasWorldEnterReward("World_1_1"));
    EXPECT_TRUE(World::HasWorldEnterReward("World_1_2"));
    EXPECT_EQ(World::Get("World_1_2")->worldEnterRewardInfo_1.key, "Reward_Asset_Gem");
    EXPECT_EQ(World::Get("World_1_2")->worldEnterRewardInfo_1.amount, Tessary::BigNum(100));
    // The requirement is read from the table, so the test holds when the sheet's number changes.
    // One clear short of it is not enough, and reaching it exactly is.
    const int need = World::Get("World_1_1")->questRequireCount();
    state->questClears["World_1_1"] = need - 1;
    EXPECT_FALSE(World::IsWorldClear("World_1_1"));
    state->questClears["World_1_1"] = need;
    EXPECT_TRUE(World::IsWorldClear("World_1_1"));
}

TEST_F(TablesWorldTest, ScrapCurrencyMapsToTheIntegerCurrencyOfTheSameName) {
    EXPECT_EQ(Tables::WorldInfo::GetScrapCurrencyType(WorldType::GoldMine), CurrencyType::GoldmineScrap);
    EXPECT_EQ(Tables::WorldInfo::GetScrapAssetKind(WorldType::GoldMine), AssetKind::GoldmineScrap);
    EXPECT_EQ(Tables::WorldInfo::GetScrapAssetKind(WorldType::Main), AssetKind::Scrap);
    EXPECT_EQ(Tables::WorldInfo::GetMainBigset(WorldType::Galaxy), BigsetKind::Star);
    EXPECT_EQ(Tables::WorldInfo::GetBigsetPacker(WorldType::DiamondMine), BigsetKind::PackerDia);
    EXPECT_EQ(Tables::WorldInfo::GetMoneyRewardKey(WorldType::Main), "Reward_Bigset_Money");
    EXPECT_EQ(Tables::WorldInfo::GetMoneyRewardKey(WorldType::DiamondMine), "Reward_Bigset_Diamond");
}

TEST_F(TablesWorldTest, JunkDropsDrawFromTheDropList) {
    const auto* junk = Tables::Junk::Get("Junk_1_1");
    ASSERT_NE(junk, nullptr);
    // A count of zero or below gives an empty list, not an error.
    EXPECT_TRUE(junk->GenerateScraps(0).empty());
    EXPECT_TRUE(junk->GenerateScraps(-3).empty());
    const auto scraps = junk->GenerateScraps(20);
    ASSERT_EQ(scraps.size(), 20u);
    // The test fixes the number of scraps and the list they come from, not which ones are drawn.
    for (const auto& s : scraps) EXPECT_TRUE(ExtentionMethod::Contains(junk->scrapDropList(), s)) << s;
    EXPECT_TRUE(Tables::Junk::Get("Junk_2000_1")->GenerateScrapsWhenDie().empty());  // the gold-rush junk drops
                                                                                     // nothing when it breaks
    EXPECT_EQ(Tables::Junk::GetSpineKey("Junk_2000_1"), "Spine_Junk_GoldRush");
}

// Boss junk reads its two tuning values from the Define table; the test serves the shipped tables with a Define
// table of its own.
class BossJunkTest : public TablesWorldTest {
protected:
    void SetUp() override {
        TablesWorldTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Whatever an earlier process with the same id left there is removed first.
        folder = std::filesystem::temp_directory_path() / ("boss-junk-tables-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The root is read here before SetRoot changes it below, so the copies come from the
        // tables in use until then. copy_file throws on a directory, so the root has to be a flat
        // folder of files.
        for (const auto& entry : std::filesystem::directory_iterator(Tessary::Table::TableAssetLoader::Root()))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        Tessary::Table::TableAssetLoader::SetRoot(folder);
    }
    void TearDown() override {
        // The loader is turned away from the folder before the folder is deleted, so it is never
        // left pointing at a missing one.
        Tessary::Table::TableAssetLoader::SetRoot({});
        std::filesystem::remove_all(folder);
        TablesWorldTest::TearDown();
    }
    // Replaces the copied Define table with one that holds just these two rows. Both tests call it
    // before their first World lookup, so that the lookup meets the new values.
    void Tuning(int appearCount, int rate) {
        const std::string csv =
            "DB_FIELD_NAMES,value,valueStr\nDB_FIELD_TYPES,float,string\n"
            "BOSSJUNK_RATE," +
            std::to_string(rate) +
            ",\n"
            "BOSSJUNK_APPEARCONDITION_COUNT," +
            std::to_string(appearCount) + ".9,\n";
        std::string error;
        const auto grid = Tessary::Table::CsvSheetReader::Read(csv, error);
        const auto sheet = Tessary::Table::SheetHeader::BuildSchema("Define", *grid, error);
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a lookup can read it.
        std::ofstream(folder / "TableDefine.json") << Tessary::Table::TableAssetFormat::Write(*sheet);
    }
    std::filesystem::path folder;
};

TEST_F(BossJunkTest, BossJunkNeedsTheUnlockThenTheJunkIndexThenTheRate) {
    Tuning(10, 100);
    // An index of 50 is well past the count of 10 and the rate is 100, which leaves the missing
    // unlock as the one reason to refuse.
    state->junkIndex[WorldType::Main] = 50;
    EXPECT_FALSE(World::IsPickBossJunk("World_1_2"));  // locked, whatever the rate

    state->unlocked.insert(UnlockType::BossJunk);
    state->junkIndex[WorldType::Main] = 9;  // the appear count 10.9 reads as 10
    EXPECT_FALSE(World::IsPickBossJunk("World_1_2"));
    // Reaching the count is enough: 9 fails, 10 passes.
    state->junkIndex[WorldType::Main] = 10;
    EXPECT_TRUE(World::IsPickBossJunk("World_1_2"));
    EXPECT_EQ(World::PickJunk("World_1_2"), "Junk_1_101");
}

TEST_F(BossJunkTest, ARateOfZeroNeverGivesBossJunk) {
    // With a count of 0 and the unlock given, the rate is the one gate left closed. The loop
    // repeats the draw because a single pass could hide a rare hit.
    Tuning(0, 0);
    state->unlocked.insert(UnlockType::BossJunk);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(World::IsPickBossJunk("World_1_2"));
        const std::string junk = World::PickJunk("World_1_2");
        EXPECT_TRUE(junk == "Junk_1_2" || junk == "Junk_1_3") << junk;
    }
}

}  // namespace
