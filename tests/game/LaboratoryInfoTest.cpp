/*
 * Checks the laboratory and research records through the user-data core, with fake tables, fake
 * rules and a clock the tests move themselves. Experiment points are not produced by a timer:
 * reading them at a given time settles the intervals that have ended since startTs, then moves
 * startTs forward, so many expectations check both values. A research countdown is likewise worked
 * out from its start stamp, the research time and the placed manager's cut. Later cases cover
 * manager placement, the purchased laboratory, version updates and the JSON round trip.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/UserConfig.h"

namespace {

// Every expected number of points or seconds below rests on the four values set here: 10 points
// per 60 s interval, a store of 100, and a head start of 120 s. The accessors fetch their record
// from core() on each call, so no test keeps a reference from an earlier core.
class LaboratoryInfoTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        tables->defines = {{"EXPERIMENT_LABPOINT_INTERVAL", 60.0f},
                           {"EXPERIMENT_LABPOINT_PRODUCE", 10.0f},
                           {"EXPERIMENT_LABPOINT_MAX", 100.0f},
                           {"EXPERIMENT_DEFAULTTIME", 120.0f}};
    }
    UserData::LaboratoryInfo& lab() { return *core().labInfo(); }
    UserData::Experiment& exp() { return lab().experiment; }
    UserData::ResearchInfo& res() { return *core().resInfo(); }
};

TEST_F(LaboratoryInfoTest, FreshRecordsWriteTheirStartForm) {
    // The comparison is on text, and ordered_json keeps insertion order, so the order in which
    // fields are written counts as well as their values.
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["LaboratoryInfo"].dump(),
              R"({"labs":{},"experiment":{"startTs":0,"point":0}})");
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["ResearchInfo"].dump(), R"({"researches":{}})");
    lab().AddLaboratory("Laboratory_1");
    nlohmann::ordered_json saved;
    lab().WriteJson(saved, UserData::JsonTarget::SaveFile);
    // An idle laboratory writes null for its research and manager, not an empty string.
    EXPECT_EQ(saved["labs"].dump(), R"({"Laboratory_1":{"research":null,"manager":null,"startTs":0}})");
}

TEST_F(LaboratoryInfoTest, TheDefaultHeadStartGivesTwoIntervalsAtOnce) {
    // Starting sets startTs 120 s into the past. The first read turns that into two intervals of
    // 10 points and brings startTs up to the present.
    exp().StartExperiment(Now());
    EXPECT_EQ(exp().GetPoint(Now()), 20);
    EXPECT_EQ(exp().startTs, Now());
}

TEST_F(LaboratoryInfoTest, WholeIntervalsAddOutputAndTheCurrentOneCarriesOn) {
    exp().startTs = Now();
    EXPECT_EQ(exp().GetPoint(Now() + 59'000), 0);
    // 125 s hold two whole intervals, so startTs advances by 120 s and not to the time of the
    // read. The spare 5 s count towards the next interval, leaving 55.
    EXPECT_EQ(exp().GetPoint(Now() + 125'000), 20);
    EXPECT_EQ(exp().startTs, Now() + 120'000);
    EXPECT_EQ(exp().GetLeftSec(Now() + 125'000), 55);
}

TEST_F(LaboratoryInfoTest, AFullStoreLosesIntervalsAndCollectingRestartsIt) {
    exp().startTs = Now();
    // Twenty intervals would give 200 points. The store stops at 100, yet startTs moves past all
    // twenty, so the lost output cannot be claimed after collecting.
    EXPECT_EQ(exp().GetPoint(Now() + 20 * 60'000), 100);
    EXPECT_TRUE(exp().IsMax(Now() + 20 * 60'000));
    EXPECT_EQ(exp().startTs, Now() + 20 * 60'000);
    // Half an interval has gone by since the store was full. Taking the points from a full store
    // drops those 30 s and starts a new interval at the moment of collection.
    const int64_t collect = Now() + 20 * 60'000 + 30'000;
    EXPECT_EQ(exp().TakePoint(collect), 100);
    EXPECT_EQ(exp().point, 0);
    EXPECT_EQ(exp().startTs, collect);

    // Below capacity, the interval's progress stays.
    exp().startTs = Now();
    exp().point = 0;
    EXPECT_EQ(exp().GetPoint(Now() + 90'000), 10);
    EXPECT_EQ(exp().TakePoint(Now() + 90'000), 10);
    // One of the 90 s worth of intervals was paid, so startTs stands at 60 s and the other 30 s
    // survive the collection.
    EXPECT_EQ(exp().startTs, Now() + 60'000);
}

TEST_F(LaboratoryInfoTest, AnExperimentNotStartedStaysStill) {
    // A startTs of zero means not started. Read as a real stamp, it would count every interval
    // since the epoch and fill the store.
    EXPECT_EQ(exp().GetPoint(Now()), 0);
    EXPECT_EQ(exp().startTs, 0);
}

TEST_F(LaboratoryInfoTest, AClockSetBackKeepsThePointsAndTheIntervalWithinItsTerm) {
    exp().startTs = Now();
    EXPECT_EQ(exp().GetPoint(Now() + 130'000), 20);
    // After the read above, startTs lies 120 s ahead of Now(), and so over an hour ahead of this
    // time. The wait is still one full interval from the new time, and the points already held
    // stay.
    const int64_t back = Now() - 3'600'000;
    EXPECT_EQ(exp().GetPoint(back), 20);
    EXPECT_EQ(exp().GetLeftSec(back), 60);
    EXPECT_EQ(exp().GetPoint(back + 60'000), 30);
}

TEST_F(LaboratoryInfoTest, ADamagedStartStampFillsTheStoreWithoutWrapping) {
    // Subtracting this stamp from the present overflows a signed 64-bit integer, so the elapsed
    // time needs a guard before it is divided into intervals.
    exp().startTs = INT64_MIN;
    EXPECT_EQ(exp().GetPoint(Now()), exp().CalcMaxCapacity());
    EXPECT_LE(exp().startTs, Now());
    EXPECT_GE(exp().GetLeftSec(Now()), 0);
}

TEST_F(LaboratoryInfoTest, PerksDoubleOutputAndCapacityAndResearchStatsScaleThem) {
    rules->pointProfit = 1.25f;
    EXPECT_EQ(exp().CalcOutput(), 13);  // ceil(12.5)
    core().rewardEtc()->AddVal("Reward_ETC_LabPointProduce", 1);
    core().rewardEtc()->AddVal("Reward_ETC_LabPointMax", 1);
    // Rounding up comes after the doubling: 10 * 1.25 * 2 is exactly 25, while doubling the
    // rounded 13 would give 26.
    EXPECT_EQ(exp().CalcOutput(), 25);
    EXPECT_EQ(exp().CalcMaxCapacity(), 200);
}

TEST_F(LaboratoryInfoTest, TheTimeToAFullStoreCountsTheIntervalsStillNeeded) {
    exp().startTs = Now();
    Pass(70);
    // 10 held and 50 s to the next interval; eight more intervals after that fill the store.
    EXPECT_DOUBLE_EQ(exp().GetLeftSecForMax(), 50 + 60.0 * (10 - 1 - 1));
}

TEST_F(LaboratoryInfoTest, ResearchTimeFollowsTheManagerAndEndsAtTheTopLevel) {
    lab().AddLaboratory("Laboratory_1");
    lab().SetManager("Laboratory_1", "Managers_1");
    lab().SetResearch("Laboratory_1", "Research_Sale_1");
    // The manager was placed before the research, so the order of the two calls matters: the
    // manager has to be set again below.
    EXPECT_FALSE(lab().HasManager("Laboratory_1"));  // a new research takes the manager off
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), 60);
    rules->managerDelayCut["Managers_1"] = 20;
    lab().SetManager("Laboratory_1", "Managers_1");
    Pass(10);
    // 60 s less the manager's cut of 20 and the 10 s passed leaves 30. Taking the manager off
    // gives the 20 s back at once, because the cut is not stored with the research.
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), 30);
    lab().RemoveManager("Managers_1");
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), 50);
    EXPECT_FALSE(lab().IsCompleteResearching("Laboratory_1"));
    Pass(50);
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), 0);
    EXPECT_TRUE(lab().IsCompleteResearching("Laboratory_1"));
    EXPECT_TRUE(lab().HasCompleteResearch());
    Pass(1);
    // The countdown runs below zero once the research is over; zero itself already counts as
    // complete.
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), -1);

    // A clock set back shows at most the research's time.
    Pass(-7200);
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), 60);

    // Completion raises the level and clears the laboratory.
    res().AddNew("Research_Sale_1");
    res().LvUp("Research_Sale_1", 1);
    lab().Get("Laboratory_1")->Clear();
    EXPECT_TRUE(lab().HasEmptyLab());
    // The research is now at level 1, so a top level of 1 leaves no next level to time, and the
    // countdown reads 0 instead of 60.
    tables->researchMaxLv["Research_Sale_1"] = 1;
    lab().SetResearch("Laboratory_1", "Research_Sale_1");
    EXPECT_EQ(lab().GetLeftCoolTime("Laboratory_1"), 0);
}

TEST_F(LaboratoryInfoTest, ManagersArePlacedAndRemovedByKey) {
    lab().AddLaboratory("Laboratory_1");
    lab().AddLaboratory("Laboratory_2");
    lab().SetManager("Laboratory_1", "Managers_1");
    // The same manager may stand in two laboratories. RemoveManager takes a manager key and clears
    // just the first match, so the second placement outlasts it.
    lab().SetManager("Laboratory_2", "Managers_1");
    EXPECT_TRUE(lab().IsManagerPlaced("Managers_1"));
    lab().RemoveManager("Managers_1");
    EXPECT_FALSE(lab().HasManager("Laboratory_1"));
    EXPECT_TRUE(lab().IsManagerPlaced("Managers_1"));
    lab().SetResearch("Laboratory_2", "Research_Sale_1");
    EXPECT_FALSE(lab().IsManagerPlaced("Managers_1"));
    EXPECT_THROW(lab().GetManager("Laboratory_9"), std::out_of_range);
}

TEST_F(LaboratoryInfoTest, ThePackageLaboratoryArrivesOnceAndSwitchesAutomaticAssignmentOn) {
    tables->packageLab = "Laboratory_4";
    lab().RefreshPackageLabPurchased();
    // Without the purchase perk, a refresh adds nothing even though the tables name a package
    // laboratory.
    EXPECT_FALSE(lab().HasLaboratory("Laboratory_4"));
    core().rewardEtc()->AddVal("Reward_ETC_LabExpend", 1);
    lab().RefreshPackageLabPurchased();
    lab().RefreshPackageLabPurchased();
    EXPECT_TRUE(lab().HasLaboratory("Laboratory_4"));
    EXPECT_TRUE(core().userConfig()->labManAuto);

    // A player who had it on already keeps it on.
    lab().AllRemoveLabs();
    // The laboratory is gone but the perk remains, so this refresh adds it again with the switch
    // already on. The switch must be set, not toggled.
    lab().RefreshPackageLabPurchased();
    EXPECT_TRUE(core().userConfig()->labManAuto);
}

TEST_F(LaboratoryInfoTest, AnUpdateStartsTheExperimentOfAnOpenLaboratoryOnly) {
    lab().OnVersionChanged("1.5");
    EXPECT_EQ(exp().startTs, 0);
    core().playInfo()->unlocks.push_back("Unlock_Laboratory");
    lab().OnVersionChanged("1.5");
    // The update uses the usual head start of 120 s. The later stamp of 5 shows that any
    // experiment already running keeps its startTs.
    EXPECT_EQ(exp().startTs, Now() - 120'000);
    exp().startTs = 5;
    lab().OnVersionChanged("1.6");
    EXPECT_EQ(exp().startTs, 5);
}

TEST_F(LaboratoryInfoTest, ResearchLevelsAddUpAndSurviveTheJsonRoundTrip) {
    EXPECT_EQ(res().GetTotalLv(), 0);
    res().AddNew("Research_Sale_1");
    res().AddNew("Research_Utility_1");
    res().LvUp("Research_Sale_1", 1);
    res().LvUp("Research_Sale_1", 1);
    EXPECT_EQ(res().GetTotalLv(), 2);
    // Adding an owned research throws instead of resetting its level, and raising one that is not
    // owned throws instead of creating it.
    EXPECT_THROW(res().AddNew("Research_Sale_1"), std::invalid_argument);
    EXPECT_THROW(res().LvUp("Research_Dismantle_1", 1), std::out_of_range);

    lab().AddLaboratory("Laboratory_1");
    lab().SetResearch("Laboratory_1", "Research_Utility_1");
    exp().StartExperiment(Now());
    const std::string json = User::ToJson();
    auto copy = UserData::UserDataCore::FromJsonToCore(json);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->resInfo()->GetLv("Research_Sale_1"), 2);
    EXPECT_EQ(copy->labInfo()->GetResearch("Laboratory_1"), "Research_Utility_1");
    // Writing the copy out again must give the identical text, which also covers fields the two
    // checks above do not read.
    EXPECT_EQ(copy->ToJson(), json);
}

}  // namespace
