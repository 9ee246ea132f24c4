/*
 * Drives the unlock rules from the condition hub to the popups and checks each stage. A broadcast
 * condition is matched against the unlock rows; a row that is met is stored in the play record,
 * runs the side effect of its type and is announced on the game and UI buses. Its type then waits
 * in curUnlocks until the display coroutine shows its popup and the popup closes. Passing worlds
 * in bulk stores rows without queueing them. The tests listen on the UI bus, and most read the
 * results from the play record, the journal and the queue.
 */
#include "rules/UnlockManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Tessary/Event/IEventParamExtensions.h"
#include "core/time/TimeMan.h"
#include "rules/PlayNeighbours.h"
#include "flow/TitleNeighbours.h"
#include "platform/engine/Component.h"
#include "platform/engine/LogCapture.h"
#include "rules/CondiManager.h"
#include "rules/IUnlockFlow.h"
#include "rules/IWorldRules.h"
#include "support/ProgressionTest.h"
#include "support/TableFixtures.h"
#include "tables/generated/TableUnlock.h"
#include "ui/lobby/UIManager.h"
#include "rules/UIPopOpenNewContentsParam.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Shop.h"


namespace {

// Exists only to run coroutines: the unlock manager hands out a routine, and a component has to
// start it.
struct Host : platform::Component {};

class UnlockManagerTest : public testsupport::ProgressionTest {
protected:
    static UnlockManager& Unlocks() { return *UnlockManager::In(); }
    static CondiManager& Hub() { return *CondiManager::In(); }
    // A live reference into the play record, holding the keys of opened rows and not their types.
    // Two rows of one type therefore count as two entries.
    std::vector<std::string>& Opened() { return core().playInfo()->unlocks; }
    // The types announced by "UnlockContents" on the UI bus, in order.
    std::vector<UnlockType> Announced() {
        std::vector<UnlockType> out;
        for (const auto& line : announcedOnUI) out.push_back(line);
        return out;
    }
    void SetUp() override {
        ProgressionTest::SetUp();
        // The bus has one handler slot. A test that wants to listen too must save this handler and
        // call it, or the announcements are no longer collected.
        uiBus->onMessage = [this](Tessary::EventMessage* msg) {
            UnlockType type = UnlockType::None;
            if (msg->Msg == "UnlockContents" && Tessary::TryCast(msg->InParams, type)) announcedOnUI.push_back(type);
        };
    }
    std::vector<UnlockType> announcedOnUI;
};

}  // namespace

TEST_F(UnlockManagerTest, ARowOpensOnItsExactTargetOnceItsCounterIsReachedAfterItsSideEffect) {
    // Quest_1010 is the beginning of the real target Quest_10107, so a prefix match would wrongly
    // open the row here.
    Hub().BroadCast(CondiCategory::Quest, "Quest_1010", CondiAction::Clear, CondiCheckType::Add, 1);
    // A current reading compares the counter as it stands, which only Add conditions raise.
    Hub().BroadCast(CondiCategory::Quest, "Quest_10107", CondiAction::Clear, CondiCheckType::Current, 5);
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(Unlocks().IsUnlock(UnlockType::DroneAD));

    journal.clear();
    Hub().BroadCast(CondiCategory::Quest, "Quest_10107", CondiAction::Clear, CondiCheckType::Add, 1);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"Unlock_Drone_Ads"}));
    EXPECT_TRUE(Unlocks().IsUnlock(UnlockType::DroneAD));
    // The side effect comes first, then the game bus, then the UI bus. Whoever hears the
    // announcement can rely on the effect having run.
    EXPECT_EQ(journal, (testsupport::Journal{"ui:OnStartDroneSpawnTimer", "game:UnlockContents", "ui:UnlockContents"}));
    EXPECT_EQ(Announced(), (std::vector<UnlockType>{UnlockType::DroneAD}));
    EXPECT_EQ(Unlocks().curUnlocks, (std::vector<UnlockType>{UnlockType::DroneAD}));

    // The counter rises beyond its target, but the stored row is neither opened nor queued a
    // second time.
    Hub().BroadCast(CondiCategory::Quest, "Quest_10107", CondiAction::Clear, CondiCheckType::Add, 1);
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Unlocks().curUnlocks.size(), 1u);
}

TEST_F(UnlockManagerTest, EachKindRunsItsSideEffectOrWarnsAndIsAnnouncedAllTheSame) {
    rules->dailyManagers = {"Managers_1", "Managers_2", "Managers_3"};
    // The first experiment takes 3600 s. Its start is set that far into the past, 3600 * 1000 in
    // milliseconds, so that it is already finished when the laboratory opens.
    tables->defines["EXPERIMENT_DEFAULTTIME"] = 3600.0f;
    platform::LogCapture log;
    Unlocks().UnlockProcess(UnlockType::Laboratory);  // the first experiment is ready at once
    EXPECT_EQ(core().labInfo()->experiment.startTs, TimeMan::NowJs() - 3600 * 1000);
    Unlocks().UnlockProcess(UnlockType::DailyShopMain);
    EXPECT_EQ(core().shop()->GetDailyManagers(WorldType::Main),
              (std::vector<std::string>{"Managers_1", "Managers_2", "Managers_3"}));
    Unlocks().UnlockProcess(UnlockType::Shop);
    // Shop has its own case, so nothing has been warned up to here; the two types that follow have
    // none.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
    Unlocks().UnlockProcess(UnlockType::Booster);
    Unlocks().UnlockProcess(UnlockType::Town);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "언락타입에 맞는 Process 가 없습니다 Booster"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "언락타입에 맞는 Process 가 없습니다 Town"));
    // Types without a side effect only cause a warning and are announced in the same order as the
    // others, so listeners hear about them too.
    EXPECT_EQ(Announced(), (std::vector<UnlockType>{UnlockType::Laboratory, UnlockType::DailyShopMain, UnlockType::Shop,
                                                    UnlockType::Booster, UnlockType::Town}));
}

TEST_F(UnlockManagerTest, PassedWorldsAndTheirQuestsOpenWithoutPopupsTheWorldItselfOnlyOnEntry) {
    Unlocks().UnlockAllPassed("World_2_2");  // level 5
    const std::set<std::string> opened(Opened().begin(), Opened().end());
    // A set drops duplicates, so equal sizes prove that no row was stored twice.
    EXPECT_EQ(opened.size(), Opened().size());
    // These rows must stay closed after the bulk pass. Three of them belong to World_2_2 itself
    // and open on the entry further down; SpecialPackage_5 is not among those either.
    for (const std::string closed : {"Unlock_ManagerSlot_Dismantle_4", "Unlock_SpecialPackage_4",
                                     "Unlock_SpecialPackage_5", "Unlock_LabOffice_3"}) {
        EXPECT_EQ(opened.count(closed), 0u) << closed;
    }
    for (const std::string open : {"Unlock_ManagerSlot_Sale_3", "Unlock_Tab_Shop", "Unlock_Town_Laboratory",
                                   "Unlock_Town_Library", "Unlock_Pachinko_Enter"}) {
        EXPECT_EQ(opened.count(open), 1u) << open;
    }
    EXPECT_NE(core().labInfo()->experiment.startTs, 0);  // the laboratory's side effect ran
    // The queue stays empty, so the display coroutine has nothing to show for worlds the player
    // has already left behind.
    EXPECT_TRUE(Unlocks().curUnlocks.empty());
    EXPECT_TRUE(Lines("ui:OpenUIPopNewContents").empty());

    Hub().EnterWorld("World_2_2");
    EXPECT_EQ(Unlocks().curUnlocks, (std::vector<UnlockType>{UnlockType::Dismanatle_ManagerSlot_4,
                                                              UnlockType::SpecialPackage_4, UnlockType::LabOffice_3}));
}

TEST_F(UnlockManagerTest, TheWorldStartShowsOnlyItsOwnPopupsOneAfterAnotherBehindTheScreenLock) {
    auto* ui = Place<UIManager>("UIManager");
    ui->ScreenLock = platform::GameObject::Create("ScreenLock");
    // The lock starts switched off, so finding it on during the popups shows that the coroutine
    // raised it.
    ui->ScreenLock->SetActive(false);
    std::vector<UIPopOpenNewContentsParam*> open;
    std::vector<UnlockType> shown;
    auto previous = uiBus->onMessage;
    uiBus->onMessage = [&](Tessary::EventMessage* msg) {
        // The fixture's handler is called first, so announcements are still collected while this
        // test also acts as the screen.
        previous(msg);
        UIPopOpenNewContentsParam* param = nullptr;
        if (msg->Msg == "OpenUIPopNewContents" && Tessary::TryCast(msg->InParams, param)) {
            // Marking the request as opened makes the coroutine wait for its closing. A request
            // left unmarked would count as closed.
            param->isOpened = true;  // this screen opens it
            open.push_back(param);
            shown.push_back(param->unlockType);
            EXPECT_NE(param->unlockData, nullptr);
        }
    };
    Hub().EnterWorld("World_1_2");
    ASSERT_EQ(Unlocks().curUnlocks.size(), 8u);

    auto* host = Place<Host>("Host");
    const platform::Coroutine run = host->StartCoroutine(Unlocks().UnlockDisplayCo(UnlockDisplayState::WorldEnter));
    for (int popup = 0; popup < 4; ++popup) {
        // There is one request at a time; the next may not arrive before the current one has
        // closed.
        ASSERT_EQ(open.size(), 1u) << popup;
        EXPECT_TRUE(ui->IsScreenLock());
        EXPECT_TRUE(Unlocks().isUnlockDisplayShowing);
        Seconds(2);  // a popup waits for its closing, however long it stays
        ASSERT_EQ(open.size(), 1u);
        UIPopOpenNewContentsParam* closing = open.front();
        // The list is emptied before the closing, so whatever the next round finds can only be the
        // following popup.
        open.clear();
        closing->OnExit();
        Seconds(0.5);  // the close is seen next frame, then 0.1 s pass before the next popup
    }
    EXPECT_TRUE(open.empty());
    EXPECT_FALSE(run.IsRunning());
    // When the last popup has closed, the lock and the showing flag must both be released, or the
    // screen would stay blocked.
    EXPECT_FALSE(ui->IsScreenLock());
    EXPECT_FALSE(Unlocks().isUnlockDisplayShowing);
    EXPECT_EQ(shown, (std::vector<UnlockType>{UnlockType::EventPass, UnlockType::DailyShopMain, UnlockType::BossJunk,
                                              UnlockType::Town}));
    // The town's popup and the contents without one stay for later.
    EXPECT_EQ(Unlocks().curUnlocks, (std::vector<UnlockType>{UnlockType::Sale_ManagerSlot_2, UnlockType::ManagerSlot,
                                                              UnlockType::SpecialPackage_1, UnlockType::GoldFactory}));
}

TEST_F(UnlockManagerTest, ASideEffectThatRaisesTheSameConditionAgainOpensNoRowTwice) {
    // Limits the repeat to one. Without the flag each announcement would enter the world again.
    bool again = true;
    auto previous = uiBus->onMessage;
    uiBus->onMessage = [&](Tessary::EventMessage* msg) {
        previous(msg);
        if (msg->Msg == "UnlockContents" && again) {
            again = false;
            // This runs inside the announcement of the first opened row, while the outer broadcast
            // still has rows to go through. Both walks meet the same rows.
            CondiManager::In()->EnterWorld("World_1_2");
        }
    };
    Hub().EnterWorld("World_1_2");
    const std::set<std::string> opened(Opened().begin(), Opened().end());
    // The record, the announcements and the queue must agree on eight. A row counted twice in any
    // one of them would show here.
    EXPECT_EQ(opened.size(), 8u);
    EXPECT_EQ(Opened().size(), 8u);
    EXPECT_EQ(Announced().size(), 8u);
    EXPECT_EQ(Unlocks().curUnlocks.size(), 8u);
}

TEST_F(UnlockManagerTest, UnauthoredTypesReadLockedAndLogOnceZeroRequirementsOpenAtOnce) {
    testsupport::TableFixtures fixtures;
    // The table holds two rows of one type without a target, requiring 0 and 2. Pet has no row at
    // all, which is the unauthored case.
    fixtures.Add<Tessary::Table::TableUnlock>(
        "Unlock",
        "DB_FIELD_NAMES,unlockType,condiCategory,condiAction,conTarget,require,displayState,isShowPop,iconName,"
        "FocusObject\n"
        "DB_FIELD_TYPES,enum_UnlockType,enum_CondiCategory,enum_CondiAction,string,int,enum_UnlockDisplayState,bool,"
        "string,enum_FocusObjectType\n"
        "Unlock_A,Laboratory,Junk,Destroy,,0,WorldEnter,TRUE,icon,None\n"
        "Unlock_B,Laboratory,Junk,Destroy,,2,WorldEnter,TRUE,icon,None\n");
    platform::LogCapture log;
    // None stands for no condition and reads as open. The main world's pachinko type is None, so
    // it is open as well.
    EXPECT_TRUE(Unlocks().IsUnlock(UnlockType::None));
    EXPECT_TRUE(Unlocks().IsUnlock(UnlockManager::GetPachinkoType(WorldType::Main)));
    EXPECT_FALSE(Unlocks().IsUnlock(UnlockType::Pet));
    EXPECT_FALSE(Unlocks().IsUnlock(UnlockType::Pet));
    // Pet was asked for twice, yet one error is logged: the type is remembered as reported.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);

    // An untargeted row takes untargeted conditions; a requirement of 0 passes on a current reading too.
    Hub().BroadCast(CondiCategory::Junk, "", CondiAction::Destroy, CondiCheckType::Current, 0);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"Unlock_A"}));
    EXPECT_TRUE(Unlocks().IsUnlock(UnlockType::Laboratory));
    // Two destroyed junks bring the counter to 2, the second row's requirement. The first row is
    // already stored and stays single.
    Hub().OnDestoryJunk(WorldType::Main);
    Hub().OnDestoryJunk(WorldType::Main);
    // The second row of the same type opens too and runs the side effect again.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"Unlock_A", "Unlock_B"}));
    EXPECT_EQ(Announced(), (std::vector<UnlockType>{UnlockType::Laboratory, UnlockType::Laboratory}));
}

TEST_F(UnlockManagerTest, EachWorldTypeHasItsPachinkoContent) {
    EXPECT_EQ(UnlockManager::GetPachinkoType(WorldType::Main), UnlockType::None);
    EXPECT_EQ(UnlockManager::GetPachinkoType(WorldType::GoldMine), UnlockType::Pachinko);
    EXPECT_EQ(UnlockManager::GetPachinkoType(WorldType::Galaxy), UnlockType::PachinkoGalaxy);
    EXPECT_EQ(UnlockManager::GetPachinkoType(WorldType::DiamondMine), UnlockType::PachinkoDiamond);
    // A world type outside the mapping throws instead of falling back to None, which would read as
    // unlocked.
    EXPECT_THROW(UnlockManager::GetPachinkoType(static_cast<WorldType>(7)), std::out_of_range);
    EXPECT_EQ(Unlocks().GetUnlockWorldLevel(UnlockType::GoldRush), 8);  // World_2_1, the eighth world
    // Only a row tied to a world has a level. For a row tied to a quest the answer is 0, so 0 must
    // not be taken for a real world.
    EXPECT_EQ(Unlocks().GetUnlockWorldLevel(UnlockType::Shop), 0);  // a quest row: warned
}

TEST_F(UnlockManagerTest, TheTitleInitialisesTheHubAndTheUnlocksAndTheWorldStartReachesThem) {
    // Registers the managers with the title and play neighbours. It must come before they are
    // initialised or fetched through those interfaces below.
    ProgressionNeighbours::RegisterGame();
    // A leftover in the queue, put there to show that initialising the unlock manager clears it.
    Unlocks().curUnlocks.push_back(UnlockType::Shop);
    EXPECT_TRUE(TitleNeighbours::Initialize(TitleNeighbours::Manager::CondiManager));
    EXPECT_TRUE(TitleNeighbours::Initialize(TitleNeighbours::Manager::UnlockManager));
    EXPECT_TRUE(Unlocks().curUnlocks.empty());

    ASSERT_NE(PlayNeighbours::unlocks(), nullptr);
    // The call goes through the interface the world start uses, and the result is read from the
    // manager itself, so both must be the same object.
    PlayNeighbours::unlocks()->UnlockAllPassed("World_1_3");
    EXPECT_TRUE(Unlocks().IsUnlock(UnlockType::Town));  // a row of the world below
    ASSERT_NE(PlayNeighbours::worldRules(), nullptr);
    EXPECT_TRUE(PlayNeighbours::worldRules()->IsShowReview("World_1_3"));
}

TEST_F(UnlockManagerTest, APopupNoScreenOpensCountsAsClosedSoTheWorldStartGoesOn) {
    Hub().EnterWorld("World_1_2");
    platform::LogCapture log;
    auto* host = Place<Host>("Host");
    // No UI manager is placed and no handler marks a request as opened, so the coroutine has to
    // cope with neither a lock nor a screen.
    const platform::Coroutine run = host->StartCoroutine(Unlocks().UnlockDisplayCo(UnlockDisplayState::WorldEnter));
    // Each unopened popup is passed over with a warning, so 3 s are ample for all four.
    Seconds(3);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "OpenUIPopNewContents"));
    // Four of the eight are gone from the queue, just as if their popups had been shown and
    // closed; they will not be offered again from it.
    EXPECT_EQ(Unlocks().curUnlocks.size(), 4u);
}
