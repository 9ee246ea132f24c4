/*
 * Tests the perks a player holds in the RewardEtc record, which keeps them as amounts under string
 * keys. Tests grant perks with AddVal and then ask the Has and Get methods, while the fake tables
 * supply the reward targets and bonus lengths. The cases cover repeated grants, perks that apply
 * to one kind of world, and what is left after an event ends.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/RewardEtc.h"

namespace {

class RewardEtcTest : public testsupport::ProgressTest {
protected:
    UserData::RewardEtc& etc() { return *core().rewardEtc(); }
};

TEST_F(RewardEtcTest, PerksAreTestedByTheTargetKeyOfTheirRewardRow) {
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["RewardEtc"].dump(), R"({"values":{}})");
    // Maps the reward row to the key under which its perk is stored. The badge question below is
    // asked with the row's key and still finds the amount kept under NoADS.
    tables->rewardTargets["Reward_ETC_NoADS"] = "NoADS";
    EXPECT_FALSE(etc().HasNoAds());
    etc().AddVal("NoADS", 1);
    EXPECT_TRUE(etc().HasNoAds());
    EXPECT_TRUE(etc().HasEtcRewardBadge("Reward_ETC_NoADS"));
    // A second grant keeps the first amount.
    etc().AddVal("NoADS", 9);
    EXPECT_EQ(etc().values.Get("NoADS"), 1);
}

TEST_F(RewardEtcTest, TheFactoryPackagesMultiplyTheMainWorldOnly) {
    struct Case {
        bool x2, x3;
        int main;
    };
    // The two packages multiply when both are held: 2 * 3 = 6, and with neither the factor is 1.
    for (const Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 3}, Case{true, true, 6}}) {
        // The record is shared by all the cases, so perks granted for the previous one have to be
        // removed first.
        etc().values.Clear();
        if (c.x2) etc().AddVal("Reward_ETC_FactoryEffectX2", 1);
        if (c.x3) etc().AddVal("Reward_ETC_FactoryEffectX3", 1);
        EXPECT_EQ(etc().GetPackageFactoryValue(WorldType::Main), c.main);
        EXPECT_EQ(etc().GetPackageFactoryValue(WorldType::Galaxy), 1);
    }
}

TEST_F(RewardEtcTest, OfflineBonusesAreKeptPerKindOfWorld) {
    tables->offlineBonus = {{WorldType::Main, 3600}, {WorldType::GoldMine, 1800}};
    // The amount 1 only marks the perk as held. The length of the bonus comes from the table, here
    // 3600 for Main.
    etc().AddVal("Reward_ETC_MainOfflieTimeSecond", 1);
    EXPECT_EQ(etc().GetOfflineBonusTimeSec(WorldType::Main), 3600);
    // The Main perk does not carry over to GoldMine, although the table has a bonus for it. That
    // one needs the event perk granted next.
    EXPECT_EQ(etc().GetOfflineBonusTimeSec(WorldType::GoldMine), 0);
    etc().AddVal("Reward_ETC_EventOfflieTimeSecond", 1);
    EXPECT_EQ(etc().GetOfflineBonusTimeSec(WorldType::GoldMine), 1800);
    // A world value that neither perk covers gets no bonus, even though both perks are held at
    // this point.
    EXPECT_FALSE(etc().HasOfflineTimeBonus(static_cast<WorldType>(4)));
    EXPECT_EQ(etc().GetOfflineBonusTimeSec(static_cast<WorldType>(4)), 0);
}

TEST_F(RewardEtcTest, TheEventEndTakesTheEventPerksOnly) {
    for (const char* key : {"Reward_ETC_NoADS", "Reward_ETC_MainOfflieTimeSecond", "Reward_ETC_EventPassReward",
                            "Reward_ETC_EventOfflieTimeSecond", "Reward_ETC_EventQuestBallBonus",
                            "Reward_ETC_LabExpend"}) {
        // No reward targets are set in this test, and the perks are found under the reward row's
        // own key.
        etc().AddVal(key, 1);
    }
    etc().ClearEventMode();
    EXPECT_TRUE(etc().HasNoAds());
    EXPECT_TRUE(etc().HasOfflineTimeBonus(WorldType::Main));
    EXPECT_TRUE(etc().HasPackageLabo());
    EXPECT_FALSE(etc().HasEventPass());
    // Main and Galaxy ask the same question but depend on different perks, so one stays true while
    // the other turns false.
    EXPECT_FALSE(etc().HasOfflineTimeBonus(WorldType::Galaxy));
    EXPECT_FALSE(etc().HasEventQuestBallBonus());
}

}  // namespace
