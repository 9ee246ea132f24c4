/*
 * Follows conditions through the hub that receives them from the game and passes them on. A
 * broadcast first updates the saved counters, if it is of the Add type, and may feed the event
 * pass; then quests, unlocks and the tutorial hear it in that order. The On... methods are
 * raisers: they turn one game event into several conditions, by factory kind, by tool and without
 * a target. The tests read the counters from the play record and the calls from a journal of text
 * lines, whose quest lines have the form category/target/action/type/value.
 */
#include "rules/CondiManager.h"

#include <gtest/gtest.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "support/ProgressionTest.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/World.h"

using Tessary::BigNum;
using testsupport::Journal;

namespace {

class CondiManagerTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        RecordQuestAndTutorial();
    }
    static CondiManager& Hub() { return *CondiManager::In(); }
    BigNum Counter(const std::string& key) { return core().playInfo()->progress.Get(key); }
    // Keeps only the quest lines, which show each condition once although several listeners get
    // it.
    Journal Heard() const { return Lines("quest:"); }
};

}  // namespace

TEST_F(CondiManagerTest, AddConditionsCountUnderTheirKeyCurrentOnesNever) {
    struct Case {
        CondiInfo info;
        std::string key;
        double counted;
    };
    static const Case cases[] = {
        {{CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Add, 3}, "Factory_LvUp_Dismantle", 3},
        {{CondiCategory::Junk, "", CondiAction::Destroy, CondiCheckType::Add, 1}, "Junk_Destroy_", 1},
        {{CondiCategory::World, "World_1_2", CondiAction::Enter, CondiCheckType::Add, 1}, "World_Enter_World_1_2", 1},
        {{CondiCategory::Asset, "Gem", CondiAction::Have, CondiCheckType::Current, 500}, "Asset_Have_Gem", 0},
    };
    for (const Case& c : cases) {
        // Sent twice to show that Add values pile up, so the level-up of 3 counts 6. The Gem
        // amount of 500 is a current state and leaves its counter at 0.
        Hub().BroadCast(c.info);
        Hub().BroadCast(c.info);
        EXPECT_EQ(Counter(c.key), BigNum(2 * c.counted)) << c.key;
    }
    // A targeted and an untargeted counter never share a key.
    EXPECT_EQ(Counter("Junk_Destroy_Dismantle"), BigNum());
    EXPECT_EQ(Counter("Factory_LvUp_"), BigNum());
    // Every condition still reached the listeners, counted or not.
    EXPECT_EQ(Heard().size(), 8u);
}

TEST_F(CondiManagerTest, OnlyGainsOfTheEventCurrenciesFeedAnOpenEventPass) {
    struct Case {
        BigsetKind kind;
        CondiAction action;
        bool passUnlocked;
        bool fed;
    };
    // Three things must hold together for the pass to gain: an event currency, the Get action and
    // an unlocked pass. The last three rows each break one of them.
    const Case cases[] = {
        {BigsetKind::Gold, CondiAction::Get, true, true},      {BigsetKind::Star, CondiAction::Get, true, true},
        {BigsetKind::Diamond, CondiAction::Get, true, true},   {BigsetKind::Money, CondiAction::Get, true, false},
        {BigsetKind::Gold, CondiAction::Use, true, false},     {BigsetKind::Gold, CondiAction::Get, false, false},
    };
    UserData::EventPass& pass = core().pass()->eventPass;
    for (const Case& c : cases) {
        rules->eventPassUnlocked = c.passUnlocked;
        // The pass is shared by all rows, so experience, level and journal start afresh for each.
        pass.exp = 0.0;
        pass.lv = 0;
        journal.clear();
        Hub().BroadCast(CondiCategory::Bigset, Tessary::EnumToString(c.kind), c.action, CondiCheckType::Add, 15);
        const std::string what = Tessary::EnumToString(c.kind) + " " + Tessary::EnumToString(c.action);
        EXPECT_EQ(pass.exp, c.fed ? BigNum(15) : BigNum()) << what;
        // The milestone display is told only when experience was really added, so money or
        // spending causes no refresh.
        EXPECT_EQ(Lines("ui:RefreshMilestone").size(), c.fed ? 1u : 0u) << what;
    }
    // The message carries the experience added and the levels gained.
    BigNum added;
    // Starts at a value that no level gain gives, so a result that was never filled in cannot pass
    // for zero levels.
    int levels = -1;
    rules->eventPassUnlocked = true;
    pass.exp = 0.0;
    pass.lv = 0;
    Hub().BroadCast(CondiCategory::Bigset, "Gold", CondiAction::Get, CondiCheckType::Add, 25);
    // The parameters come back by position and type, first the BigNum and then the int; a sender
    // that swaps them fails here.
    ASSERT_TRUE(Tessary::TryCast(uiBus->lastParams, added, levels));
    EXPECT_EQ(added, BigNum(25));
    EXPECT_EQ(levels, 2);
}

TEST_F(CondiManagerTest, BuyingTheSecondManufactureFloorCountsTheBoughtFloorsOfTheRegistry) {
    // The registry also shows the next floor for purchase, which is not bought.
    auto registry = std::make_shared<testsupport::FakeConditionRegistry>();
    registry->factories = {"Factory_1_1_1", "Factory_1_1_2", "Factory_1_1_3", "Factory_1_1_4", "Factory_1_1_5"};
    ProgressionNeighbours::registry(registry);
    const auto facInfo = core().facInfo();
    facInfo->Activate("Factory_1_1_3");
    facInfo->Activate("Factory_1_1_4");
    // Counts the activated main floors straight from the factory record, so the 5 expected below
    // does not rest on the hub's own counting.
    const int bought = [&] {
        int n = 0;
        for (const auto& key : facInfo->GetFacKeys(WorldType::Main, false)) n += facInfo->IsActivation(key) ? 1 : 0;
        return n;
    }();
    ASSERT_EQ(bought, 5);

    Hub().OnBuyFactory("Factory_1_1_4");
    // Two manufacture floors are bought, 3 and 4, hence the kind count of 2. The last line counts
    // the tool of the bought floor, which is Welder here.
    EXPECT_EQ(Heard(), (Journal{"quest:Factory/Manufacture/Buy/Add/1", "quest:Factory/Manufacture/ReachLv/Current/1",
                                "quest:Factory//Have/Current/5", "quest:Factory/Manufacture/Have/Current/2",
                                "quest:Factory/Welder/Have/Current/1"}));

    journal.clear();
    Hub().OnBuyFactory("Factory_1_1_5");
    // This floor has no tool, so the tool line is left out and four lines remain.
    EXPECT_EQ(Heard(), (Journal{"quest:Factory/Sale/Buy/Add/1", "quest:Factory/Sale/ReachLv/Current/1",
                                "quest:Factory//Have/Current/5", "quest:Factory/Sale/Have/Current/1"}));
}

TEST_F(CondiManagerTest, APlacementCountsTheRegistryAndTheFloorItself) {
    // Without a registry the conditions are still sent, with 0 as their value, so listeners do not
    // keep an old count.
    Hub().OnChangedManagerPlacement("Factory_1_1_3");  // no registry yet: every count is 0
    EXPECT_EQ(Heard(), (Journal{"quest:Manager//Place/Current/0", "quest:Manager/Manufacture/Place/Current/0",
                                "quest:Manager/Hammer/Place/Current/0"}));

    auto registry = std::make_shared<testsupport::FakeConditionRegistry>();
    registry->factories = {"Factory_1_1_1", "Factory_1_1_3", "Factory_1_1_4"};
    // Total: 2 + 1 + 1 is 4. Manufacture covers floors 3 and 4, so 2 + 1 is 3. Hammer is the tool
    // of floor 3 alone, so 2.
    registry->managersOf = {{"Factory_1_1_3", 2}, {"Factory_1_1_4", 1}, {"Factory_1_1_1", 1}};
    ProgressionNeighbours::registry(registry);
    journal.clear();
    Hub().OnChangedManagerPlacement("Factory_1_1_3");
    Hub().OnChangedManagerPlacement("Factory_1_1_1");
    // The second call gives the same total, then the single Dismantle manager, and no tool line
    // for floor 1.
    EXPECT_EQ(Heard(), (Journal{"quest:Manager//Place/Current/4", "quest:Manager/Manufacture/Place/Current/3",
                                "quest:Manager/Hammer/Place/Current/2", "quest:Manager//Place/Current/4",
                                "quest:Manager/Dismantle/Place/Current/1"}));
}

TEST_F(CondiManagerTest, RaisersNameTheFactoryKindAndTheToolEvenForFloorsWithoutOne) {
    // The record is raised first because the raiser only announces: the added 3 comes from its
    // argument, while the reached level is the stored 1 + 3, or 4.
    core().facInfo()->LvUp("Factory_1_1_1", 3);
    Hub().OnFactoryLvUp("Factory_1_1_1", 3);
    EXPECT_EQ(Counter("Factory_LvUp_Dismantle"), BigNum(3));
    // A level-up on a floor without a tool is counted under "None", whereas the purchase and
    // placement counts leave the tool line out.
    EXPECT_EQ(Counter("Factory_LvUp_None"), BigNum(3));
    EXPECT_EQ(Heard(), (Journal{"quest:Factory/Dismantle/LvUp/Add/3", "quest:Factory/None/LvUp/Add/3",
                                "quest:Factory/Dismantle/ReachLv/Current/4", "quest:Factory/None/ReachLv/Current/4"}));

    journal.clear();
    core().manInfo()->AddManager("Managers_8", 1);  // an Epic card of the manufacture floors
    Hub().OnGetManager("Managers_8", 1);
    // The level is read back from the record, so the expected lines follow whatever level adding
    // the card gives.
    const std::string lv = std::to_string(core().manInfo()->GetLv("Managers_8"));
    EXPECT_EQ(Heard(), (Journal{"quest:Manager/Manufacture/Get/Add/1", "quest:Manager//Get/Add/1",
                                "quest:Manager/Manufacture/ReachLv/Current/" + lv,
                                "quest:Manager//ReachLv/Current/" + lv}));

    journal.clear();
    // The junk record moves on before the raiser runs, which then sends one destroyed piece as an
    // addition and the recorded state as a current value.
    core().world()->SetJunkNext(WorldType::Main);
    Hub().OnDestoryJunk(WorldType::Main);
    EXPECT_EQ(Heard(), (Journal{"quest:Junk//Destroy/Add/1", "quest:Junk//Destroy/Current/1"}));
}

TEST_F(CondiManagerTest, ListenersHearQuestsUnlocksTutorialAndANestedDispatchRunsToItsEndInBetween) {
    // The quest stage answers the world entry with a cleared quest of its own; that dispatch runs whole (and opens
    // the shop) before the world entry reaches the unlocks and the tutorial.
    quest->onCondition = [](const CondiInfo& info) {
        // Answering only world conditions keeps this from looping: the quest condition sent here
        // comes back to the same callback.
        if (info.category == CondiCategory::World) {
            CondiManager::In()->BroadCast(CondiCategory::Quest, "Quest_10102", CondiAction::Clear, CondiCheckType::Add,
                                          1);
        }
    };
    Hub().EnterWorld("World_1_3");
    // Drops the UI lines so that the positions checked below depend on the three listeners alone.
    const Journal order = [&] {
        Journal out;
        for (const auto& line : journal) {
            if (line.rfind("ui:", 0) != 0) out.push_back(line);
        }
        return out;
    }();
    // Stops the test here if lines are missing, since the checks below index up to position 4.
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(order[0], "quest:World/World_1_3/Enter/Add/1");
    // The nested dispatch takes positions 1 to 3, quest, unlock, tutorial, before the outer one
    // goes on to its own unlocks at position 4.
    EXPECT_EQ(order[1], "quest:Quest/Quest_10102/Clear/Add/1");
    EXPECT_EQ(order[2], "game:UnlockContents");  // the shop
    EXPECT_EQ(order[3], "tutorial:Quest/Quest_10102/Clear/Add/1");
    EXPECT_EQ(order.back(), "tutorial:World/World_1_3/Enter/Add/1");
    // Between them, the unlocks of the world itself.
    EXPECT_GT(order.size(), 5u);
    EXPECT_EQ(order[4], "game:UnlockContents");
    // Nesting must not count a condition twice or lose one: both the outer and the inner counter
    // stand at 1.
    EXPECT_EQ(Counter("World_Enter_World_1_3"), BigNum(1));
    EXPECT_EQ(Counter("Quest_Clear_Quest_10102"), BigNum(1));
}
