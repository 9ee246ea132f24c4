/*
 * Runs the tutorial manager, its page machine and its UI state on a small table sheet, with
 * recorders in place of the presentation modules, the log, the camera and the reward grant. A
 * condition, a tab, a world start or a direct call starts a tutorial; its pages then wait for a
 * message or for time, and stepped frames carry it to the next page. Two memories must be kept
 * apart: the manager's list for this run is filled when a tutorial starts, the player's record
 * when it completes or its world is passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "rules/CondiManager.h"
#include "rules/IRewardGrant.h"
#include "rules/ITutorialLog.h"
#include "rules/ITutorialModule.h"
#include "rules/ProgressRules.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/TutorialManager.h"
#include "rules/TutorialMachine.h"
#include "rules/TutorialNeighbours.h"
#include "rules/UITutorialModel.h"
#include "rules/UITutorialState.h"
#include "rules/UITutorialView.h"
#include "support/ProgressionTest.h"
#include "support/TableFixtures.h"
#include "tables/generated/TableTutorial.h"
#include "rules/UIPopRewardPageParam.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "rules/ICameraManager.h"
#include "rules/ITutorialWorld.h"

using testsupport::Journal;

namespace {

// Two header rows, names and then types, come before one row per page; rows with the same
// tutorialGroup are its pages, in pageNum order. Empty cells keep their commas, so a new column
// needs a cell in every row. A_1 and B_1 wait for the same factory level-up and so compete for one
// event, while T_1 has that condition too but starts from a tab. A_2 holds the timing the tests
// count on: focusDuration 2 and completeTerm 1.
constexpr const char* SHEET =
    "DB_FIELD_NAMES,tutorialGroup,pageNum,pageType,focusObjectType,focusTarget,startCheckType,condiCategory,"
    "condiTarget,condiAction,condiRequire,tutorialParam,tutorialType,scriptKey,msgSpeed,actorKey,animName,"
    "focusDuration,completeTerm,rewardKey,rewardQuantity,worldKey\n"
    "DB_FIELD_TYPES,string,int,string,enum_FocusObjectType,string,enum_TutorialStartType,enum_CondiCategory,string,"
    "enum_CondiAction,string,string,enum_TutorialType,string,float,string,string,float,float,string,int,string\n"
    "Tutorial_A_1,A,1,Dialog,None,,OnCondition,Factory,,LvUp,,,Dialog,,0,,,0,0,,0,World_1_1\n"
    "Tutorial_A_2,A,2,Duration,UITopMoney,,OnCondition,None,,None,,,Focus,,0,,,2,1,,0,\n"
    "Tutorial_A_3,A,3,WaitTruck,Truck,,OnCondition,None,,None,,,None,,0,,,0,0,,0,\n"
    "Tutorial_B_1,B,1,Click,None,,OnCondition,Factory,,LvUp,,,Focus,,0,,,0,0,,0,World_1_2\n"
    "Tutorial_W_1,W,1,Dialog,None,,OnCondition,World,World_1_1,Enter,,,Dialog,,0,,,0,0,,0,World_1_2\n"
    "Tutorial_R_1,R,1,WaitTruck,Truck,,Custom,None,,None,,,None,,0,,,0,0,,0,\n"
    "Tutorial_R_2,R,2,Reward,UITopGem,,OnCondition,None,,None,,,Reward,,0,,,0,0,Reward_Asset_Gem,5,\n"
    "Tutorial_R_3,R,3,ScrollManager,UIManagerSlotCard,Managers_1,OnCondition,None,,None,,,None,,0,,,0,0,,0,\n"
    "Tutorial_T_1,T,1,Dialog,None,,OnTabTown,Factory,,LvUp,,,Dialog,,0,,,0,0,,0,\n"
    "Tutorial_OpenLaboratory_1,Lab,1,Dialog,None,,Custom,None,,None,,,Dialog,,0,,,0,0,,0,\n"
    "Tutorial_Drag_1,Drag,1,Click,None,,Custom,None,,None,,,FingerDrag,,0,,,0,0,,0,\n"
    "Tutorial_Odd_1,Odd,1,Swipe,None,,Custom,None,,None,,,Dialog,,0,,,0,0,,0,\n"
    "Tutorial_Truck_1,Truck,1,TouchTruck,Truck,,Custom,None,,None,,,None,,0,,,0,0,,0,\n";

// A presentation module that writes what it is told.
struct RecordingModule : ITutorialModule {
    // All modules write into one journal, as lines such as "dialog:enter:Tutorial_A_1". The
    // pointer is borrowed, so the journal has to outlive the modules.
    RecordingModule(std::string name, Journal* journal) : name(std::move(name)), journal(journal) {}
    void OnEnter(const std::string& key) override { journal->push_back(name + ":enter:" + key); }
    void Play() override { journal->push_back(name + ":play"); }
    void OnExit() override { journal->push_back(name + ":exit"); }
    std::string name;
    Journal* journal;
};

// Writes into the same journal as the modules, so one search finds both a module's call and a
// "log:start:" or "log:end:" line.
struct RecordingTutorialLog : ITutorialLog {
    explicit RecordingTutorialLog(Journal* journal) : journal(journal) {}
    void SendTutorialStart(const std::string& key) override { journal->push_back("log:start:" + key); }
    void SendTutorialComplete(const std::string& key) override { journal->push_back("log:end:" + key); }
    Journal* journal;
};

// Only the height matters here: moves keeps the y of each scroll target, and a target is visible
// from -10 to 10, both ends included. blocks is a balance, so 0 means that each drag block was
// released exactly once; a missing release leaves 1 and a double one -1.
struct FakeCamera : ICameraManager {
    void MoveToTarget(const platform::Vector3& position) override { moves.push_back(position.y); }
    void BlockDrag(bool block) override { blocks += block ? 1 : -1; }
    bool IsVisibleTarget(const platform::Vector3& position) const override {
        return position.y >= viewBottom && position.y <= viewTop;
    }
    std::vector<float> moves;
    int blocks = 0;
    float viewBottom = -10.0f, viewTop = 10.0f;
};

// There is no truck until a test places one, and the two factories have no position at all.
struct FakeWorld : ITutorialWorld {
    std::optional<platform::Vector3> TruckPosition() const override { return truck; }
    std::optional<platform::Vector3> PachinkoFactoryPosition() const override { return std::nullopt; }
    std::optional<platform::Vector3> DismantleFactoryPosition() const override { return std::nullopt; }
    std::optional<platform::Vector3> truck;
};

// Keeps key and contents, as in "Reward_Asset_Gem:Tutorial", but not the amount. A reward paid
// twice shows up as a second entry.
struct RecordingGrant : IRewardGrant {
    void Grant(const std::vector<RewardInfo>& rewards, Contents contents) override {
        for (const auto& r : rewards) granted.push_back(r.key + ":" + Tessary::EnumToString(contents));
    }
    std::vector<std::string> granted;
};

class TutorialTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        sheets.Add<Tessary::Table::TableTutorial>("Tutorial", SHEET);
        for (auto* slot : {&view.focus, &view.finger, &view.dialog, &view.reward}) {
            const char* names[] = {"focus", "finger", "dialog", "reward"};
            *slot = std::make_shared<RecordingModule>(names[slot - &view.focus], &journal);
        }
        TutorialNeighbours::view([this] { return &view; });
        TutorialNeighbours::log(std::make_shared<RecordingTutorialLog>(&journal));
        PlayNeighbours::cameraManager([this]() -> ICameraManager* { return &camera; });
        ProgressionNeighbours::rewardGrant(grant);
        state = Tessary::UIStateManager::Instance()->AddSubStateImmediately<UITutorialState>();
        // Remembers the last lock value sent and the last reward page asked for. The page is a
        // borrowed pointer out of the message, which lets a test press its close callback.
        uiBus->onMessage = [this](Tessary::EventMessage* msg) {
            bool lock = false;
            if (msg->Msg == "LockBackKey" && Tessary::TryCast(msg->InParams, lock)) backKeyLocked = lock;
            UIPopRewardPageParam* page = nullptr;
            if (msg->Msg == "OpenUIRewardPage" && Tessary::TryCast(msg->InParams, page)) rewardPage = page;
        };
    }
    void TearDown() override {
        // A page that waits for the truck runs the game at double speed, and the time scale is
        // global, so a test that ends on such a page must not hand it on.
        platform::Time::timeScale(1.0f);
        ProgressionTest::TearDown();
    }

    static TutorialManager& Tutorials() { return *TutorialManager::In(); }
    UserData::PlayInfo& Play() { return *core().playInfo(); }
    void Send(const char* msg) { Tessary::UIStateManager::Send(msg); }
    // One frame is a quarter of a second, so 4 frames make a second; the frame counts in the tests
    // are worked out from this.
    void Frames(int n) { engine->StepFrames(n, 0.25); }
    // Matches a whole line anywhere in the journal and says nothing about order. Lines from an
    // earlier step count too unless the test clears the journal.
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }

    testsupport::TableFixtures sheets;
    UITutorialView view;
    FakeCamera camera;
    std::shared_ptr<RecordingGrant> grant = std::make_shared<RecordingGrant>();
    UITutorialState* state = nullptr;
    bool backKeyLocked = false;
    UIPopRewardPageParam* rewardPage = nullptr;
};

// The level-up fits both A_1 and B_1, yet only A_1 starts, and its key is in the run's list before
// any page has ended.
TEST_F(TutorialTest, AConditionStartsTheFirstWaitingTutorialOnceAndOneAtATime) {
    CondiManager::In()->OnFactoryLvUp("Factory_1_1_1", 1);
    EXPECT_TRUE(Tutorials().isPlaying);
    EXPECT_EQ(Tutorials().runtimePlayedTutorials, (std::vector<std::string>{"Tutorial_A_1"}));
    EXPECT_TRUE(Has("dialog:enter:Tutorial_A_1"));
    EXPECT_TRUE(backKeyLocked);

    platform::LogCapture log;
    Tutorials().PlayTutorial("Tutorial_B_1");  // another is playing
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "이미 튜토리얼을 플레이중인데 튜토리얼을 또 하려고함 Tutorial_B_1"));
    EXPECT_EQ(Tutorials().runtimePlayedTutorials.size(), 1u);

    // Cleared by hand so that the "already playing" guard cannot be what stops the replay; what
    // remains is the run's list, which already holds this key.
    Tutorials().isPlaying = false;
    journal.clear();
    Tutorials().PlayTutorial("Tutorial_A_1");  // ran in this process already: ignored silently
    EXPECT_TRUE(journal.empty());
}

TEST_F(TutorialTest, AWorldEnterTutorialWaitsForTheEndOfTheWorldStart) {
    // Entering the world only stores the key. PlayWorldEnterTutorial has to be called afterwards
    // to start the tutorial.
    CondiManager::In()->EnterWorld("World_1_1");
    EXPECT_EQ(Tutorials().worldEnterTutorial, "Tutorial_W_1");
    EXPECT_FALSE(Tutorials().isPlaying);
    Tutorials().PlayWorldEnterTutorial();
    EXPECT_TRUE(Tutorials().isPlaying);
    EXPECT_TRUE(Has("dialog:enter:Tutorial_W_1"));

    // Leaving the world before the end drops the waiting one and cuts the running one short.
    Tutorials().OnExitWorld();
    EXPECT_FALSE(Tutorials().isPlaying);
    EXPECT_TRUE(Tutorials().worldEnterTutorial.empty());
    EXPECT_FALSE(backKeyLocked);
    EXPECT_EQ(camera.blocks, 0);
    EXPECT_FALSE(Play().IsPlayedTutorial("Tutorial_W_1"));
}

TEST_F(TutorialTest, PassedWorldsAndAUsedLaboratoryMarkTheirTutorialsPlayedEvenWithTutorialsOff) {
    GameConfig::Instance()->SkipTutorial = true;
    Tutorials().SkipAllPassedWorld("World_1_2");
    // Only worlds before the given one count as passed: A_1 belongs to World_1_1 and is marked,
    // B_1 and W_1 belong to World_1_2 itself and are not.
    EXPECT_EQ(Play().playedTutorials, (std::vector<std::string>{"Tutorial_A_1"}));
    CondiManager::In()->OnFactoryLvUp("Factory_1_1_1", 1);
    EXPECT_FALSE(Tutorials().isPlaying);

    // With World_1_1 given, no tutorial's world lies behind it, so the mark checked next comes
    // from the owned laboratory.
    core().labInfo()->AddLaboratory("Laboratory_1");
    Tutorials().SkipAllPassedWorld("World_1_1");
    EXPECT_TRUE(Play().IsPlayedTutorial("Tutorial_OpenLaboratory_1"));
    EXPECT_FALSE(Tutorials().HasPlayableTutorialLabo());
}

TEST_F(TutorialTest, ATabStartsItsFirstWaitingTutorialAndTheTownDotStaysUntilItIsPlayed) {
    EXPECT_TRUE(Tutorials().HasTutorialInTown());
    // No row of the sheet starts on the main tab, so this call finds nothing to play.
    Tutorials().PlayTutorialWithStartType(TutorialStartType::OnTabMain);
    EXPECT_FALSE(Tutorials().isPlaying);
    Tutorials().PlayTutorialWithStartType(TutorialStartType::OnTabTown);
    EXPECT_EQ(Tutorials().runtimePlayedTutorials, (std::vector<std::string>{"Tutorial_T_1"}));
    // The tutorial has started, but the dot follows the player's record, which is written only
    // when the last page ends.
    EXPECT_TRUE(Tutorials().HasTutorialInTown());
    Send("DialogComplete");
    Frames(2);
    EXPECT_TRUE(Play().IsPlayedTutorial("Tutorial_T_1"));
    EXPECT_FALSE(Tutorials().HasTutorialInTown());
}

TEST_F(TutorialTest, PagesRunInTurnAndOnlyTheFirstKeyIsMarkedPlayed) {
    Tutorials().PlayTutorial("Tutorial_A_1");
    EXPECT_TRUE(Has("log:start:Tutorial_A_1"));
    Send("OnClickFocusButton");  // not the dialog's message
    // Two seconds pass and the dialog is still waiting: a message meant for another kind of page
    // does not complete it.
    Frames(8);
    EXPECT_FALSE(Has("focus:enter:Tutorial_A_2"));

    Send("DialogComplete");
    // The first frame after the message lets the page exit, the second enters the next one. That
    // is why many tests step two frames after a message.
    Frames(1);
    EXPECT_TRUE(Has("dialog:exit"));
    Frames(1);
    EXPECT_TRUE(Has("focus:enter:Tutorial_A_2"));
    EXPECT_TRUE(Has("focus:play"));

    // Duration 2 s, then a pause of 1 s: the third page plays about 3 s after the second began.
    Frames(11);
    // At 2.75 s the focus page is still in its pause. Two more frames make 3.25 s, past 2 + 1, and
    // the doubled time scale shows that the truck page has begun.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);

    Send("ArrivedTruck");
    // The speed is back as soon as the message is delivered, before another frame runs.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    Frames(2);
    EXPECT_EQ(Play().playedTutorials, (std::vector<std::string>{"Tutorial_A_1"}));
    EXPECT_TRUE(Has("log:end:Tutorial_A_1"));
    EXPECT_FALSE(Tutorials().isPlaying);
    EXPECT_FALSE(backKeyLocked);
    EXPECT_EQ(camera.blocks, 0);
    EXPECT_EQ(state->Model()->tutoMachine, nullptr);
}

// R_1 is a truck page without a module, so the speed, the drag block and the locked back key all
// come from the page itself. Leaving the world has to undo all three at once, with no frame
// stepped.
TEST_F(TutorialTest, AnInterruptedRunRestoresSpeedDragAndBackKeyAndIsNotMarkedPlayed) {
    Tutorials().PlayTutorial("Tutorial_R_1");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);
    EXPECT_EQ(camera.blocks, 1);
    EXPECT_TRUE(backKeyLocked);

    Tutorials().OnExitWorld();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(camera.blocks, 0);
    EXPECT_FALSE(backKeyLocked);
    EXPECT_FALSE(Tutorials().isPlaying);
    // The run never reached R_2, the page that uses the reward module, so a module can be told to
    // exit without having been entered.
    EXPECT_TRUE(Has("reward:exit"));
    EXPECT_FALSE(Play().IsPlayedTutorial("Tutorial_R_1"));
    EXPECT_TRUE(Has("log:start:Tutorial_R_1"));
    EXPECT_FALSE(Has("log:end:Tutorial_R_1"));  // an interrupted run sends no end
    EXPECT_EQ(state->Model()->tutoMachine, nullptr);
}

TEST_F(TutorialTest, ANewTutorialReplacesARunningOneWithoutItsStaleWaitsAndTheStateLeavesCleanly) {
    Tutorials().PlayTutorial("Tutorial_A_1");
    Send("DialogComplete");
    Frames(2);  // the duration page runs its 2 s wait
    // Opens the manager's guard while the old machine is still in its wait, which is the only way
    // here to get a second start past it.
    Tutorials().isPlaying = false;
    Tutorials().PlayTutorial("Tutorial_B_1");
    EXPECT_EQ(camera.blocks, 1);  // the new page's own block only
    // Five seconds, longer than the 2 + 1 seconds the replaced page still had to run, so a
    // leftover wait would have fired by now.
    Frames(20);
    EXPECT_TRUE(Has("focus:enter:Tutorial_B_1"));
    EXPECT_TRUE(Tutorials().isPlaying);  // the old wait did not complete the new page
    EXPECT_TRUE(Play().playedTutorials.empty());

    // B_1 is still waiting for its click, so removing the state has to release the block, the back
    // key and the playing flag by itself.
    Tessary::UIStateManager::Instance()->RemoveSubStateImmediately<UITutorialState>();
    state = nullptr;
    EXPECT_EQ(camera.blocks, 0);
    EXPECT_FALSE(backKeyLocked);
    EXPECT_FALSE(Tutorials().isPlaying);
}

TEST_F(TutorialTest, ARewardPagePaysOncePerPlayerAndAReplayOnlyShowsIt) {
    for (int run = 0; run < 2; ++run) {
        rewardPage = nullptr;
        // Without this the second start would be ignored, because the key is still in the run's
        // list. The record of paid pages is separate and survives it, so the replay shows the page
        // but does not pay.
        Tutorials().ForgetPlayedTutorial("Tutorial_R_1");
        Tutorials().PlayTutorial("Tutorial_R_1");
        Send("ArrivedTruck");
        Frames(2);
        ASSERT_NE(rewardPage, nullptr) << run;
        // The payment is recorded under the key of the reward page, R_2, not under the tutorial's
        // first key.
        EXPECT_TRUE(Play().rewardedTutorialPages.IsRegist("Tutorial_R_2"));
        // Closing the reward page is what completes this step; the two frames after it lead on to
        // the scroll page.
        rewardPage->onCloseCallback();
        Frames(2);
        EXPECT_TRUE(Has("reward:exit"));
        Tutorials().OnExitWorld();  // cut short on the scroll page
    }
    EXPECT_EQ(grant->granted, (std::vector<std::string>{"Reward_Asset_Gem:Tutorial"}));
    EXPECT_FALSE(Play().IsPlayedTutorial("Tutorial_R_1"));
}

// The truck page scrolls to the truck only when its height is out of view: with the truck on screen the view
// stays, so the junk that fills its packer stays in sight, even while the truck drives off to the side.
TEST_F(TutorialTest, TheTruckPageScrollsOnlyToATruckOutOfView) {
    auto world = std::make_shared<FakeWorld>();
    TutorialNeighbours::world(world);
    struct Case {
        platform::Vector3 truck;
        std::vector<float> moves;
    };
    // Heights of -4 lie inside the camera's -10 to 10, even with the truck 25 to the side, so no
    // move is expected; -14 lies below it and gives one move to -14.
    for (const Case& c : {Case{{0.0f, -4.0f, 0.0f}, {}}, Case{{-25.0f, -4.0f, 0.0f}, {}},
                          Case{{0.0f, -14.0f, 0.0f}, {-14.0f}}}) {
        SCOPED_TRACE(c.truck.y);
        camera.moves.clear();
        world->truck = c.truck;
        // The same tutorial is played three times, so its key has to leave the run's list before
        // each start.
        Tutorials().ForgetPlayedTutorial("Tutorial_Truck_1");
        Tutorials().PlayTutorial("Tutorial_Truck_1");
        EXPECT_EQ(camera.moves, c.moves);
        Send("TruckLoadStart");
        Frames(2);
        EXPECT_FALSE(Tutorials().isPlaying);
    }
    TutorialNeighbours::world(nullptr);
}

TEST_F(TutorialTest, APageTheTablesMustNotHoldEndsItsTutorialAsInterrupted) {
    // One row has the tutorial type FingerDrag, the other the page type Swipe. Either one stops
    // inside PlayTutorial, before a frame is stepped, with one error and with everything it had
    // locked released.
    for (const char* key : {"Tutorial_Drag_1", "Tutorial_Odd_1"}) {
        platform::LogCapture log;
        Tutorials().PlayTutorial(key);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << key;
        EXPECT_FALSE(Tutorials().isPlaying) << key;
        EXPECT_FALSE(backKeyLocked) << key;
        EXPECT_EQ(camera.blocks, 0) << key;
        EXPECT_EQ(state->Model()->tutoMachine, nullptr) << key;
    }
}

TEST_F(TutorialTest, PagesWhosePresentationNobodyRegisteredCompleteAtOnceWithAWarning) {
    TutorialNeighbours::view(nullptr);
    platform::LogCapture log;
    Tutorials().PlayTutorial("Tutorial_A_1");
    // The warning is there before any frame runs: the module is looked for as the page starts.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Tutorial page Tutorial_A_1 has no dialog module"));
    Frames(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Tutorial page Tutorial_A_2 has no focus module"));
    Frames(6);  // its pause of 1 s, not its 2 s of duration before
    // A page that shows nothing still waits for its world message.
    EXPECT_TRUE(Tutorials().isPlaying);
    EXPECT_EQ(state->Model()->tutoMachine->curTutoKey(), "Tutorial_A_3");
    Send("ArrivedTruck");
    Frames(2);
    EXPECT_TRUE(Play().IsPlayedTutorial("Tutorial_A_1"));
    EXPECT_FALSE(Tutorials().isPlaying);
    EXPECT_EQ(camera.blocks, 0);
    // A_1 and A_2 each name a kind of module and warn; A_3 has the type None, needs no module and
    // adds nothing.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u);  // once per page

    // The reward is paid as the page says, though no card shows it; its reward page, the reward module's to
    // show, stays away, or it would stand alone over the lobby.
    Tutorials().PlayTutorial("Tutorial_R_1");
    // Four frames cover the end of the truck page, the payment on R_2 and the step to R_3, since
    // no reward page has to be closed in between.
    Send("ArrivedTruck");
    Frames(4);
    EXPECT_EQ(rewardPage, nullptr);
    EXPECT_EQ(grant->granted, (std::vector<std::string>{"Reward_Asset_Gem:Tutorial"}));
    EXPECT_EQ(state->Model()->tutoMachine->curTutoKey(), "Tutorial_R_3");
    Tutorials().OnExitWorld();
}

TEST_F(TutorialTest, OnlyThePageWhoseModuleIsMissingSkipsAhead) {
    view.focus.reset();
    platform::LogCapture log;
    Tutorials().PlayTutorial("Tutorial_A_1");
    Frames(8);
    EXPECT_EQ(state->Model()->tutoMachine->curTutoKey(), "Tutorial_A_1");  // the dialog is there: it waits
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
    Send("DialogComplete");
    // Two seconds are enough only because A_2 skips its 2 s duration and keeps just the 1 s pause;
    // with a focus module it would need 3 s.
    Frames(8);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Tutorial page Tutorial_A_2 has no focus module"));
    EXPECT_EQ(state->Model()->tutoMachine->curTutoKey(), "Tutorial_A_3");
    Tutorials().OnExitWorld();
}

// An ended event forgets its tutorials in the record and, through the game's progress rules, in this run's list.
TEST_F(TutorialTest, AnEndedEventForgetsItsTutorialsInThisRunThroughTheGameRules) {
    // ClearEventMode reaches the tutorial manager through these rules, so the game's own set is
    // installed here.
    ProgressNeighbours::rules(std::make_shared<ProgressRules>());
    Tutorials().runtimePlayedTutorials = {"Tutorial_EventOpen_1", "Tutorial_A_1"};
    Play().ClearEventMode();
    EXPECT_EQ(Tutorials().runtimePlayedTutorials, (std::vector<std::string>{"Tutorial_A_1"}));
}

}  // namespace
