/*
 * Drives the quest manager with broadcast conditions and checks what becomes of the quests handed
 * out. A condition goes through CondiManager to the quests of the current world, is matched on
 * category, target, action and check type, changes the stored progress and sends a UIQuestRefresh.
 * Other tests cover the live values read from records and registry, the Go buttons that scroll the
 * camera or open a screen, and the ball bonus of the event world. The journal keeps the UI
 * messages in order, so several tests clear it just before the step they measure.
 */
#include "rules/QuestManager.h"

#include <gtest/gtest.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/LogCapture.h"
#include "rules/CondiManager.h"
#include "rules/ITutorialReads.h"
#include "rules/ManagerSelectRequest.h"
#include "support/ProgressionTest.h"
#include "support/TableFixtures.h"
#include "tables/generated/TableQuest.h"
#include "rules/UIPopBoosterParam.h"
#include "ui/factory/ManagerSelectPopup.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/Quests.h"
#include "userdata/World.h"
#include "rules/ICameraManager.h"

using Tessary::BigNum;
using testsupport::Journal;

namespace {

// The first two rows give the column names and types, and the cells of each later row have to
// follow that order. An empty condiTarget means any target. The event rows alternate their
// rewards, which puts balls in the first, third and fifth; the bonus test counts on that. Give
// sets the requirement itself, so the tests that use it do not depend on the require column.
constexpr const char* QUEST_SHEET =
    "DB_FIELD_NAMES,no,worldKey,localizeKey,require,questRequireType,condiCategory,condiTarget,condiAction,condiCheckType,rewardKey,rewardAmount,questIcon,isADImpression\n"
    "DB_FIELD_TYPES,int,string,string,string,enum_QuestRequireType,enum_CondiCategory,string,enum_CondiAction,enum_CondiCheckType,string,int,string,bool\n"
    "Q_Dismantle,1,World_1_1,l,5,Direct,Factory,Dismantle,LvUp,Add,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_AnyFactory,2,World_1_1,l,5,Direct,Factory,,LvUp,Add,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Money,3,World_1_1,l,100,Direct,Bigset,Money,Have,Current,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Junk,4,World_1_1,l,3,Direct,Junk,,Destroy,Add,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Place,5,World_1_1,l,1,Direct,Manager,Hammer,Place,Current,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Booster,6,World_1_1,l,1,Direct,ADS,Booster,Actived,Current,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Hire,7,World_1_1,l,1,Direct,Asset,Gem,Use,Add,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Research,8,World_1_1,l,1,Direct,Research,,Done,Add,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Truck,9,World_1_1,l,1,Direct,Truck,,Depart,Add,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_Rush,10,World_1_1,l,1,Direct,GoldRush,,Clear,Current,Reward_Asset_Gem,1,i,FALSE\n"
    "Q_E1,1,World_1000_1,l,1,Direct,Junk,,Destroy,Add,Reward_Asset_PachinkoBall,5,i,FALSE\n"
    "Q_E2,2,World_1000_1,l,1,Direct,Junk,,Destroy,Add,Reward_Asset_Gem,5,i,FALSE\n"
    "Q_E3,3,World_1000_1,l,1,Direct,Junk,,Destroy,Add,Reward_Asset_PachinkoBall,5,i,FALSE\n"
    "Q_E4,4,World_1000_1,l,1,Direct,Junk,,Destroy,Add,Reward_Asset_Gem,5,i,FALSE\n"
    "Q_E5,5,World_1000_1,l,1,Direct,Junk,,Destroy,Add,Reward_Asset_PachinkoBall,5,i,FALSE\n";

// Keeps just the height of each move, in call order, since the quest moves are told apart by y
// alone.
struct RecordingCamera : ICameraManager {
    std::vector<float> heights;
    void MoveToTarget(const platform::Vector3& position) override { heights.push_back(position.y); }
};

// Only the laboratory answer can be switched; it decides where the research quest's Go button
// leads.
struct LabTutorial : ITutorialReads {
    bool labo = false;
    bool isPlaying() const override { return false; }
    bool HasTutorialInTown() const override { return false; }
    bool HasPlayableTutorialLabo() const override { return labo; }
};

class QuestManagerTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        fixtures.Add<Tessary::Table::TableQuest>("Quest", QUEST_SHEET);
        Quests().main.quests.Clear();
        // Sets the current world. Until that is done a condition moves no quest, as the walk test
        // shows by clearing curWorld.
        QuestManager::In()->OnEnterWorld("World_1_1");
        // The opener is static and one test sets it to null, so it is installed again for each
        // test.
        ManagerSelectRequest::opener(&UI::ManagerSelectPopup::OpenForQuest);
    }
    // Hands the quest out with the requirement of its row.
    void Give(const std::string& key, double require, const std::string& world = "World_1_1") {
        // The world is written into the table row as well as used to choose the record, because
        // Progress looks a quest up by its key alone. The quest is stored directly, without going
        // through the refill and its slots.
        tables->questRows[key].worldKey = world;
        auto quest = std::make_shared<UserData::Quest>();
        quest->require = require;
        Quests().GetDataWithWorldKey(world).quests.Set(key, quest);
    }
    UserData::Quests& Quests() { return *core().quests(); }
    BigNum Progress(const std::string& key) { return Quests().GetProgress(key); }
    static CondiManager& Hub() { return *CondiManager::In(); }
    testsupport::TableFixtures fixtures;
};

}  // namespace

TEST_F(QuestManagerTest, OneConditionMovesEveryMatchingQuestAndAnEmptyTargetTakesAll) {
    Give("Q_Dismantle", 10);
    Give("Q_AnyFactory", 10);
    Hub().BroadCast(CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Add, 2);
    EXPECT_EQ(Progress("Q_Dismantle"), BigNum(2));
    EXPECT_EQ(Progress("Q_AnyFactory"), BigNum(2));
    Hub().BroadCast(CondiCategory::Factory, "Sale", CondiAction::LvUp, CondiCheckType::Add, 3);
    Hub().BroadCast(CondiCategory::Factory, "", CondiAction::LvUp, CondiCheckType::Add, 1);
    // The named quest took just the first broadcast; neither another target nor an empty one
    // matches it. The quest without a target took all three: 2 + 3 + 1 = 6.
    EXPECT_EQ(Progress("Q_Dismantle"), BigNum(2));
    EXPECT_EQ(Progress("Q_AnyFactory"), BigNum(6));
    // The wrong check type, or another world's quests, are not touched.
    Hub().BroadCast(CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Current, 9);
    EXPECT_EQ(Progress("Q_Dismantle"), BigNum(2));
    // One refresh for each quest moved, not for each broadcast: 2 for the first, then 1 and 1. The
    // broadcast with the wrong check type sends none.
    EXPECT_EQ(Lines("ui:UIQuestRefresh").size(), 4u);
}

TEST_F(QuestManagerTest, AddNeverLowersCurrentReplacesAndACompleteQuestTakesNoMore) {
    Give("Q_Junk", 3);
    Give("Q_Money", 100);
    // Drops what the set-up may have written, so that the check for no refresh covers the two
    // broadcasts below and nothing else.
    journal.clear();
    Hub().BroadCast(CondiCategory::Junk, "", CondiAction::Destroy, CondiCheckType::Add, 0);
    Hub().BroadCast(CondiCategory::Junk, "", CondiAction::Destroy, CondiCheckType::Add, -1);
    // An added amount of 0 or -1 is ignored altogether: no change in progress and no message.
    EXPECT_EQ(Progress("Q_Junk"), BigNum());
    EXPECT_TRUE(Lines("ui:UIQuestRefresh").empty());

    Hub().BroadCast(CondiCategory::Bigset, "Money", CondiAction::Have, CondiCheckType::Current, 80);
    Hub().BroadCast(CondiCategory::Bigset, "Money", CondiAction::Have, CondiCheckType::Current, 40);
    EXPECT_EQ(Progress("Q_Money"), BigNum(40));  // a reading may go down
    Hub().BroadCast(CondiCategory::Bigset, "Money", CondiAction::Have, CondiCheckType::Current, 150);
    EXPECT_TRUE(Quests().IsComplete("Q_Money"));
    // Complete: spending later changes nothing, the quest stays complete.
    Hub().BroadCast(CondiCategory::Bigset, "Money", CondiAction::Have, CondiCheckType::Current, 10);
    // The reading that completed the quest is kept as it came, 150 and not cut to the requirement
    // of 100, and the later 10 is dropped.
    EXPECT_EQ(Progress("Q_Money"), BigNum(150));
    EXPECT_TRUE(Quests().IsComplete("Q_Money"));
    // Each call counts one piece of junk. The third reaches the requirement of 3, so the last two
    // find a complete quest.
    for (int i = 0; i < 5; ++i) Hub().OnDestoryJunk(WorldType::Main);
    EXPECT_EQ(Progress("Q_Junk"), BigNum(3));  // not past the requirement once complete
}

TEST_F(QuestManagerTest, ARefreshThatReceivesAnotherQuestLeavesTheWalkSound) {
    Give("Q_Dismantle", 5);
    Give("Q_AnyFactory", 5);
    // The first refresh removes the second quest, as a reward received from the screen would.
    uiBus->onMessage = [&](Tessary::EventMessage* msg) {
        // The handler runs while the manager is still walking the quests, so the record shrinks
        // under the walk. The removed quest must not be visited afterwards, which is why just one
        // refresh is expected.
        if (msg->Msg == "UIQuestRefresh") Quests().main.quests.Remove("Q_AnyFactory");
    };
    Hub().BroadCast(CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Add, 1);
    EXPECT_EQ(Progress("Q_Dismantle"), BigNum(1));
    EXPECT_EQ(Lines("ui:UIQuestRefresh").size(), 1u);
    // Before the first world entry nothing moves.
    QuestManager::In()->curWorld.clear();
    // With an empty world key the broadcast finds no quests to move, and progress stays at 1.
    Hub().BroadCast(CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Add, 1);
    EXPECT_EQ(Progress("Q_Dismantle"), BigNum(1));
}

TEST_F(QuestManagerTest, LiveValuesComeFromTheRecordsAndTheRegistry) {
    core().bigset()->Set(BigsetKind::Money, 250);
    // A live value is read straight from the record, so it works for a quest that was never handed
    // out.
    EXPECT_EQ(QuestManager::GetCurTypeProgress("Q_Money"), BigNum(250));
    auto registry = std::make_shared<testsupport::FakeConditionRegistry>();
    registry->factories = {"Factory_1_1_1", "Factory_1_1_3", "Factory_1_1_4"};
    registry->managersOf = {{"Factory_1_1_3", 2}};
    ProgressionNeighbours::registry(registry);
    // The quest's target Hammer leads to Factory_1_1_3, whose 2 managers are the answer.
    EXPECT_EQ(QuestManager::GetCurTypeProgress("Q_Place"), BigNum(2));
    EXPECT_EQ(QuestManager::GetCurTypeProgress("Q_Booster"), BigNum());
    // Categories without a live value read 0 and say so, rather than stopping the hand-out.
    platform::LogCapture log;
    EXPECT_EQ(QuestManager::GetCurTypeProgress("Q_Rush"), BigNum());
    EXPECT_EQ(QuestManager::GetCurTypeProgress("Q_Research"), BigNum());
    // One error for each of the two categories read since the capture began.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

TEST_F(QuestManagerTest, GoButtonsScrollOrSendWhereTheQuestIsDone) {
    auto camera = std::make_shared<RecordingCamera>();
    // The provider holds the shared pointer, so the camera lives as long as the provider stays
    // installed.
    PlayNeighbours::cameraManager([camera] { return camera.get(); });
    auto registry = std::make_shared<testsupport::FakeConditionRegistry>();
    registry->factories = {"Factory_1_1_1", "Factory_1_1_3"};
    registry->heights = {{"Factory_1_1_1", -2.0f}, {"Factory_1_1_3", -6.0f}};
    // The truck move is expected at -9, one unit above this height, while the factory moves use
    // their heights unchanged.
    registry->truckY = -10.0f;
    ProgressionNeighbours::registry(registry);
    auto tutorial = std::make_shared<LabTutorial>();
    ProgressionNeighbours::tutorialReads(tutorial);
    QuestManager& quests = *QuestManager::In();

    struct Case {
        const char* quest;
        QuestQuickMoveType type;
    };
    for (const Case& c : {Case{"Q_Dismantle", QuestQuickMoveType::FactoryInfo},
                          Case{"Q_Junk", QuestQuickMoveType::Dismantle}, Case{"Q_Truck", QuestQuickMoveType::Truck},
                          Case{"Q_Place", QuestQuickMoveType::ManagerSelect},
                          Case{"Q_Booster", QuestQuickMoveType::PopBooster},
                          Case{"Q_Hire", QuestQuickMoveType::ShopHire}, Case{"Q_Research", QuestQuickMoveType::Research},
                          Case{"Q_Money", QuestQuickMoveType::None}}) {
        EXPECT_EQ(QuestManager::GetQuickMoveType(c.quest), c.type) << c.quest;
        // The moves run in the order of the list and both checks below rely on it. Dismantle and
        // junk scroll to -2, the truck to -9 and the placement to -6; booster, hire and research
        // send messages instead. The money quest has the type None and does neither.
        quests.QuickMove(c.quest);
    }
    // The hammer floor is not bought yet: its Go button only scrolls.
    EXPECT_EQ(camera->heights, (std::vector<float>{-2.0f, -2.0f, -9.0f, -6.0f}));
    // The research quest opens the laboratory screen here because no laboratory tutorial is
    // waiting.
    EXPECT_EQ(Lines("ui:"), (Journal{"ui:OpenUIPopBooster", "ui:OnChangeMenuTabWithParam`", "ui:OpenUILaboratory"}));
    // Once the floor is bought the placement move also opens the manager selection.
    core().facInfo()->Activate("Factory_1_1_3");
    // With a laboratory tutorial to play, the research move switches the menu tab instead of
    // opening the screen directly.
    tutorial->labo = true;
    journal.clear();
    quests.QuickMove("Q_Place");
    quests.QuickMove("Q_Research");
    EXPECT_EQ(Lines("ui:"), (Journal{"ui:OpenUIPopFactoryManagerSelect", "ui:OnChangeMenuTab"}));
    int tab = -1;
    // The bus keeps the parameters of the last message, so the research move has to come last for
    // its tab to be read here.
    ASSERT_TRUE(Tessary::TryCast(uiBus->lastParams, tab));
    EXPECT_EQ(tab, 3);
    // Without the screens' opener the placement move only scrolls, and says why.
    ManagerSelectRequest::opener(nullptr);
    journal.clear();
    platform::LogCapture log;
    quests.QuickMove("Q_Place");
    EXPECT_EQ(Lines("ui:"), Journal{});
    EXPECT_TRUE(log.Contains("manager placement of Factory_1_1_3"));
    // A category without a move throws, unlike the money quest, whose type is None.
    EXPECT_THROW(QuestManager::GetQuickMoveType("Q_Rush"), std::out_of_range);
}

TEST_F(QuestManagerTest, TheMissingBallBonusCountsTheBallQuestsAmongThoseCleared) {
    EXPECT_EQ(QuestManager::GetEventPassQuestMissingMarbieBonusCount(), 0);
    // The count is taken as the first rows of the event list. Four rows hold the balls of Q_E1 and
    // Q_E3, so the result is 2 * 2 = 4.
    Quests().eventData.clearCount = 4;  // Q_E1 to Q_E4: two ball rewards
    EXPECT_EQ(QuestManager::GetEventPassQuestMissingMarbieBonusCount(), 2 * 2);  // the shipped bonus is 2
    Quests().eventData.clearCount = 9;  // more than the list holds
    // A count of 9 is held to the five rows there are, with three ball rewards: 3 * 2 = 6.
    EXPECT_EQ(QuestManager::GetEventPassQuestMissingMarbieBonusCount(), 3 * 2);
}
