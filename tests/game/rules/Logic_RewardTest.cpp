/*
 * Checks how rewards are paid, displayed and rolled: receiving a quest reward, opening a reward
 * page or box, and picking a pet for a pass step. The quest tests build one world with a single
 * slot and then compare gems, conditions, logs and the reloaded save. The display tests listen on
 * the buses and take the parameter object out of the last event to inspect it and close it. The
 * pet tests rely on the choices stored in the event pass, which make a repeated question give the
 * same answer.
 */
#include "rules/Logic_Reward.h"

#include <gtest/gtest.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "platform/engine/LogCapture.h"
#include "rules/RewardBox.h"
#include "rules/RuleShopTableState.h"
#include "tables/ShopTableState.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "support/FakeRewardNeighbours.h"
#include "support/FakeTablePlayerState.h"
#include "rules/UIPopOpenRewardBoxParam.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"

using Tessary::BigNum;

namespace {

using Lines = std::vector<std::string>;

// Keeps only quest and world conditions and writes each as category/target/action, such as
// Quest/Quest_10101/Clear, so that unrelated conditions do not disturb the comparison.
std::vector<std::string> Conditions(const std::vector<CondiInfo>& raised) {
    std::vector<std::string> out;
    for (const auto& c : raised) {
        if (c.category == CondiCategory::Quest || c.category == CondiCategory::World) {
            out.push_back(Tessary::EnumToString(c.category) + "/" + c.target + "/" + Tessary::EnumToString(c.action));
        }
    }
    return out;
}

class LogicRewardQuestTest : public rewardtest::RewardRulesTest {
protected:
    void SetUp() override {
        RewardRulesTest::SetUp();
        // The shipped first quest of the first world pays 20 gems.
        progressTables->questSlots["World_1_1"] = 1;
        // Two quests share one slot, so Quest_10101 is active and Quest_10102 waits until it has
        // been received.
        progressTables->questLists["World_1_1"] = {"Quest_10101", "Quest_10102"};
        for (const char* key : {"Quest_10101", "Quest_10102"}) progressTables->questRows[key].worldKey = "World_1_1";
        playerState = &testsupport::FakeTablePlayerState::Install();
        // The refill reads the slot and quest tables, so it has to follow the lines that fill
        // them.
        Core().quests()->RefillQuest("World_1_1");
        Listen();
    }
    testsupport::FakeTablePlayerState* playerState = nullptr;
};

TEST_F(LogicRewardQuestTest, AnAdvertDoublesTheRewardAndTheReceiptIsSaved) {
    // Enough clears for the world to count as finished, which is what adds the World condition
    // below. The plain receipt leaves this out and gets only the quest condition.
    playerState->questClears["World_1_1"] = 1000;
    Logic_Reward::ReceiveQuestReward("Quest_10101", true, platform::Vector3(1, 2, 0), 2.0f);
    // The 20 gems of the quest times the factor 2.0.
    EXPECT_EQ(Core().asset()->gem(), 40);
    EXPECT_EQ(flyIn->played, (Lines{"Reward_Asset_Gem:40"}));
    EXPECT_EQ(Conditions(recorder->conditions), (Lines{"Quest/Quest_10101/Clear", "World/World_1_1/Clear"}));
    EXPECT_EQ(questLog->sent, (Lines{"Quest_10101:Asset:Gem:1:ad"}));
    EXPECT_EQ(questLog->dirty, 1);
    EXPECT_EQ(Core().playInfo()->lastQuest, "Quest_10101");
    const auto& heard = rewardtest::Heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "ui:ReceiveQuestReward"), heard.end());
    EXPECT_EQ(heard.back(), "ui:PachinkoRefresh");

    // What a restart finds: the gems paid and the quest received, never one without the other.
    User::Init();
    ASSERT_TRUE(User::Open());
    EXPECT_EQ(Core().asset()->gem(), 40);
    // The single slot has moved on to the next quest, which shows that the receipt itself was
    // saved and not only the gems.
    EXPECT_EQ(Core().quests()->main.GetQuestKeys(), (Lines{"Quest_10102"}));
}

TEST_F(LogicRewardQuestTest, APlainReceiptIsNoAdvertAndAnOpenWorldIsNotCleared) {
    Logic_Reward::ReceiveQuestReward("Quest_10101", false, platform::Vector3(), 1.0f);
    EXPECT_EQ(Core().asset()->gem(), 20);
    EXPECT_EQ(Conditions(recorder->conditions), (Lines{"Quest/Quest_10101/Clear"}));
    EXPECT_EQ(questLog->sent, (Lines{"Quest_10101:Asset:Gem:0:plain"}));
}

class LogicRewardShowTest : public rewardtest::RewardRulesTest {};

TEST_F(LogicRewardShowTest, DisplaysThatShowNothingCompleteAtOnce) {
    Listen();
    int completed = 0;
    RewardBox box;
    // None of these types opens a window, so the completion must run inside the call: three types,
    // three completions, no event.
    for (RewardDisplayType type : {RewardDisplayType::None, RewardDisplayType::Abosrb, RewardDisplayType::Burst}) {
        Logic_Reward::ShowRewardBox("", box, type, "", [&] { ++completed; });
    }
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(rewardtest::Heard().empty());
    // A value outside the enumeration throws instead of completing quietly.
    EXPECT_THROW(Logic_Reward::ShowRewardBox("", box, static_cast<RewardDisplayType>(5), "", nullptr),
                 std::out_of_range);
}

TEST_F(LogicRewardShowTest, ThePageAndTheBoxOpenWithACopyAndCloseWithTheAction) {
    Listen();
    int closed = 0;
    RewardBox box;
    box.Add("Reward_Asset_Gem", BigNum(5)).Add("Reward_Managers_1", BigNum(1));
    Logic_Reward::ShowRewardBox("Reward_Main_Gacha_1", box, RewardDisplayType::Page, "Shop_1", [&] { ++closed; });
    EXPECT_EQ(rewardtest::Heard(), (Lines{"ui:OpenUIRewardPage"}));
    UIPopRewardPageParam* page = nullptr;
    // Takes the parameter pointer out of the last event; the assertion stops the test before a
    // null pointer is used.
    ASSERT_TRUE(Tessary::TryCast(rewardtest::HearingUI::lastParams, page));
    // Changing the caller's box after opening tells a copy from a reference: the page must still
    // hold 5 gems while the box now holds 6.
    box.Add("Reward_Asset_Gem", BigNum(1));
    EXPECT_EQ(page->rewardBox.asset.at("Gem"), 5);
    ASSERT_EQ(page->GetRewards().size(), 2u);
    // The manager is listed first although the gems were added first.
    EXPECT_EQ(page->GetRewards().front().key, "Reward_Managers_1");
    // Closing the page is what runs the caller's action, not opening it.
    page->OnExit();
    EXPECT_EQ(closed, 1);

    rewardtest::Heard().clear();
    Logic_Reward::ShowRewardBox("Reward_Main_Gacha_1", box, RewardDisplayType::Box, "Shop_1", [&] { ++closed; });
    // A box is announced on the game bus before the interface bus, whereas the page used the
    // interface bus alone.
    EXPECT_EQ(rewardtest::Heard(), (Lines{"game:OpenUIRewardBox", "ui:OpenUIRewardBox"}));
    UIPopOpenRewardBoxParam* opened = nullptr;
    ASSERT_TRUE(Tessary::TryCast(rewardtest::HearingUI::lastParams, opened));
    EXPECT_EQ(opened->gachaKey, "Reward_Main_Gacha_1");
    EXPECT_EQ(opened->shopKey, "Shop_1");
    EXPECT_EQ(opened->rewardBox.asset.at("Gem"), 6);
    opened->OnExit();
    EXPECT_EQ(closed, 2);
}

TEST_F(LogicRewardShowTest, APageOrBoxThatNoScreenOpensCompletesOnceWithAWarning) {
    Listen();
    // The listener now leaves the popups untaken, so no window exists whose closing could run the
    // action. ShowRewardBox has to run it itself, or the caller would wait forever.
    rewardtest::HearingUI::takesRewardPopups = false;
    RewardBox box;
    box.Add("Reward_Asset_Gem", BigNum(5));
    for (const RewardDisplayType type : {RewardDisplayType::Page, RewardDisplayType::Box}) {
        SCOPED_TRACE(Tessary::EnumToString(type));
        int closed = 0;
        // A new capture for each type, so that the warning found belongs to this round.
        platform::LogCapture log;
        Logic_Reward::ShowRewardBox("Reward_Main_Gacha_1", box, type, "Shop_1", [&] { ++closed; });
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No screen opened"));
    }
}

TEST_F(LogicRewardShowTest, APassStepKeepsThePetItDrewAndFindsNoneWhenAllAreOffered) {
    Core().manInfo()->AddManager("Managers_13", 1);
    // Managers_13 is owned, so the legend pet is drawn first and stored under this step.
    EXPECT_EQ(Logic_Reward::GetDynamicPetReward("Pass_1", EventRewardType::Normal), "Reward_Pet_13");
    // Pet_13 now counts as offered and would not be drawn again; the same answer can only come
    // from the stored choice.
    EXPECT_EQ(Logic_Reward::GetDynamicPetReward("Pass_1", EventRewardType::Normal), "Reward_Pet_13");
    // The premium side of the same step has its own entry, and Pet_13 is excluded as already
    // offered.
    const std::string other = Logic_Reward::GetDynamicPetReward("Pass_1", EventRewardType::Premium);
    EXPECT_NE(other, "Reward_Pet_13");
    EXPECT_FALSE(other.empty());

    auto& dPet = Core().pass()->eventPass.dPet;
    // Offers the other fourteen pets under Pass_2 to Pass_15. With Pet_13 on Pass_1 all fifteen
    // are taken, and the pet of the premium side is simply offered twice.
    int step = 2;
    for (int pet : {1, 2, 3, 7, 10, 15, 18, 21, 22, 24, 25, 29, 32, 35}) {
        dPet.Set("Pass_" + std::to_string(step++), "Reward_Pet_" + std::to_string(pet), EventRewardType::Normal);
    }
    platform::LogCapture log;
    EXPECT_EQ(Logic_Reward::GetDynamicPetReward("Pass_99", EventRewardType::Normal), "");
    // A step that found no pet must not leave an empty entry behind.
    EXPECT_FALSE(dPet.Contain("Pass_99", EventRewardType::Normal));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
}

// The table rows ask through the shop-table state the game installs: a dynamic pet step gets a real pet, the same
// one each time, instead of an empty reward.
TEST_F(LogicRewardShowTest, AnEventPassRowsDynamicPetIsRolledThroughTheInstalledTableState) {
    // The row does not draw by itself but asks the installed state, so this has to come before the
    // first GetRewardInfo.
    ShopTableState::Install(std::make_unique<RuleShopTableState>());
    const auto* row = Tables::EventPass::Get("EventPass_5");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsDynamicPet(EventRewardType::Premium));
    const RewardInfo first = row->GetRewardInfo(EventRewardType::Premium);
    EXPECT_TRUE(first.key.starts_with("Reward_Pet_")) << first.key;
    // The second question returns the stored pet, because the first one recorded it under
    // EventPass_5.
    EXPECT_EQ(row->GetRewardInfo(EventRewardType::Premium).key, first.key);
    EXPECT_TRUE(Core().pass()->eventPass.dPet.Contain("EventPass_5", EventRewardType::Premium));
}

}  // namespace
