/*
 * Drives a world's start-up, running and exit frame by frame against the recorders, and checks the
 * order of the steps as well as their results. Each test first sets the player's record to a new
 * or a returning world, then enters it as a sub-state of the game, and steps the engine until a
 * condition holds. The start-up routine pauses at popups and at the offline reward, and goes on
 * when the test closes them through the opening screen or a stored callback. Journal positions,
 * open popups, process counts and the saved record together show how far the routine came.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "rules/PlayNeighbours.h"
#include "modes/WorldState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "rules/Offline.h"
#include "rules/QuestManager.h"
#include "support/FakeProgressNeighbours.h"
#include "ui/lobby/UIManager.h"
#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "PlayFakes.h"

namespace {

using playtest::OpeningScreen;
using Show = UIPopWorldMapRenewalParam::ShowType;

class WorldStateTest : public testsupport::ProgressTest {
protected:
    // Sixty frames make a second, so six frames are 0.1 s; the frame counts in the tests rest on
    // this.
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        ProgressTest::SetUp();
        // The two added worlds differ in chapter: arriving in World_2_1 is expected to show the
        // map as a chapter change, arriving in World_1_3 as a step to the next world.
        recordTables->worlds["World_1_3"] = {WorldType::Main, 3, "Chapter_1", {}, 50};
        recordTables->worlds["World_2_1"] = {WorldType::Main, 4, "Chapter_2", {}, 60};
        // The world types are copied for every row, so both sets of tables know the same worlds,
        // including the two just added.
        for (const auto& [key, row] : recordTables->worlds) tables->worlds[key] = row.type;
        fakes.Register();
        GameObject* ui = platform::GameObject::Create("UIManager");
        UIManager* manager = ui->AddComponent<UIManager>();
        // The manager gets a weak reference to the lock object, which starts inactive so that a
        // test sees the lock only once the start-up sets it.
        manager->ScreenLock = platform::WeakRef<platform::GameObject>(platform::GameObject::Create("Lock"));
        manager->ScreenLock->SetActive(false);
        view = Place<WorldView>("World");
        (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<OpeningScreen>();
    }

    using GameObject = platform::GameObject;

    // A world the player has reached before, or a new one not yet arrived in.
    void Returning(const std::string& key) {
        // The world has to be in the record before its arrival can be noted. NewWorld alone leaves
        // it new, which is how the tests of a first arrival begin.
        User::NewWorld(key);
        User::OnArrivedNewWorld(key);
    }
    WorldState* Enter(const std::string& key) {
        // The key travels as the state's entry parameter. The state is entered within this call,
        // so its first effects can be checked before a frame is stepped.
        return Game()->AddSubStateImmediately<WorldState>(
            Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(key)));
    }
    void Frames(int n) { engine->StepFrames(n, FRAME); }
    // Steps until the condition holds, at most ten seconds.
    bool RunUntil(const std::function<bool()>& condition) {
        // 600 frames of 1/60 s are the ten seconds. The condition is tested before each step and
        // once more after the loop, so one that holds already costs no frame and one met by the
        // last step still counts.
        for (int i = 0; i < 600 && !condition(); ++i) engine->StepFrame(FRAME);
        return condition();
    }
    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const auto& o : OpeningScreen::opened) names.push_back(o.name);
        return names;
    }
    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static bool Locked() { return UIManager::Instance()->IsScreenLock(); }

    playtest::PlayFakes fakes;
    WorldView* view = nullptr;
};

TEST_F(WorldStateTest, TheStartWorldArrivesWithoutMapOrRewardsAndRunsAfterItsSteps) {
    User::NewWorld("World_1_1");
    WorldState* world = Enter("World_1_1");
    const auto& lines = fakes.journal->lines;
    // Stops the test here when fewer lines exist, since the next checks index into the list.
    ASSERT_GE(lines.size(), 2u);
    // No frame has been stepped yet: these two lines come from the entry itself, not from the
    // routine's later steps.
    EXPECT_EQ(lines[0], "fac:enter");
    EXPECT_EQ(lines[1], "units:enter");
    EXPECT_EQ(QuestManager::In()->curWorld, "World_1_1");
    EXPECT_TRUE(Locked());

    ASSERT_TRUE(RunUntil([world] { return world->state == WorldState::State::run; }));
    EXPECT_TRUE(OpeningScreen::opened.empty());
    EXPECT_TRUE(fakes.offline->closes.empty());
    EXPECT_FALSE(User::data()->world()->IsNewWorld("World_1_1"));
    EXPECT_EQ(RuntimeDataManager::In()->curWorldkey, "World_1_1");
    const std::vector<std::string> order = {"fac:generate:World_1_1", "fac:move", "tutorial:skipPassed:World_1_1",
                                            "unlock:allPassed:World_1_1", "unlock:display", "unlock:displayed"};
    // At gives -1 for a missing line, and -1 is not greater than -1, so starting here makes an
    // absent first step fail just like one out of order. Each found position then becomes the
    // lower bound for the next line.
    int last = -1;
    for (const auto& line : order) {
        EXPECT_GT(fakes.journal->At(line), last) << line;
        last = fakes.journal->At(line);
    }
    EXPECT_NE(std::find(OpeningScreen::heard.begin(), OpeningScreen::heard.end(), EventName::UI::OnArrivedNewWorld),
              OpeningScreen::heard.end());
    ASSERT_FALSE(recorder->conditions.empty());
    // The last condition recorded up to now must be the entry into this world.
    const CondiInfo& enter = recorder->conditions.back();
    EXPECT_EQ(enter.category, CondiCategory::World);
    EXPECT_EQ(enter.action, CondiAction::Enter);
    EXPECT_EQ(enter.target, "World_1_1");
    EXPECT_NE(Game()->GetSubState<SubState::Offline>(), nullptr);
    EXPECT_EQ(Game()->GetSubState<SubState::Offline>()->worldKey, "World_1_1");

    // The world reaches `run` before its routine is done, so the tutorial lines below need this
    // second wait.
    ASSERT_TRUE(RunUntil([world] { return !world->worldStartHandler.IsRunning(); }));
    // A routine that was stopped isn't running either; completion tells that it reached its end.
    EXPECT_TRUE(world->worldStartHandler.IsCompleted());
    EXPECT_GT(fakes.journal->At("tutorial:eventOpen"), fakes.journal->At("tutorial:worldEnter"));
}

TEST_F(WorldStateTest, TheLockCoversTheBuildingStepsOnly) {
    Returning("World_1_1");
    (void)Enter("World_1_1");
    // Step 4 comes 0.7 s in: factories at 0.1, conveyors at 0.2, then half a second.
    engine->StepFrames(6 * 6, FRAME);
    // 36 frames are 0.6 s, still short of the 0.7 s at which the lock lifts, while the conveyors
    // have already moved.
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(fakes.journal->Has("fac:move"));
    // 48 more frames bring the total to 84, or 1.4 s, well past the 0.7 s.
    engine->StepFrames(8 * 6, FRAME);
    EXPECT_FALSE(Locked());
}

// A newly reached world: the map travels by chapter or by world, then the level-up, both entry rewards and the
// review, each awaited in turn; no offline reward in the same start-up.
TEST_F(WorldStateTest, ANewWorldShowsItsArrivalPopupsOneAfterAnother) {
    struct Case {
        const char* world;
        Show show;
    };
    // Both worlds run in the same fixture, so the end of the loop has to undo what the next round
    // would trip over.
    for (const Case& c : {Case{"World_2_1", Show::NextChapter}, Case{"World_1_3", Show::NextWorld}}) {
        SCOPED_TRACE(c.world);
        fakes.worldRules->rewards = true;
        fakes.worldRules->review = true;
        // The offline reward is made available on purpose: its absence later shows that a first
        // arrival leaves it out, not that there was none to give.
        fakes.offline->rcvable = true;
        fakes.discount->package = "Shop_Main_Pack";
        User::NewWorld(c.world);
        WorldState* world = Enter(c.world);
        ASSERT_TRUE(RunUntil([] { return !OpeningScreen::opened.empty(); }));
        // The lock is already off when the first popup is up, otherwise the player couldn't answer
        // it.
        EXPECT_FALSE(Locked());
        auto* map = dynamic_cast<UIPopWorldMapRenewalParam*>(OpeningScreen::opened.front().param);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->showType, c.show);
        EXPECT_EQ(map->worldKey, c.world);

        std::vector<std::string> shown;
        for (int popup = 0; popup < 6; ++popup) {
            ASSERT_TRUE(RunUntil([] { return !OpeningScreen::opened.empty(); })) << popup;
            // Half a second passes with the popup open; a routine that didn't wait for the close
            // would have sent the next one by now.
            Frames(30);
            ASSERT_EQ(OpeningScreen::opened.size(), 1u);  // one at a time
            EXPECT_EQ(world->state, WorldState::State::idle);
            shown.push_back(OpeningScreen::opened.front().name);
            if (auto* reward = dynamic_cast<UIPopNewWorldRewardParam*>(OpeningScreen::opened.front().param)) {
                // The current popup is already counted in `shown`. The map is 1 and the level-up
                // 2, so the first reward sees size 3 and expects the gem, and the second sees 4
                // and expects the golden hammer.
                EXPECT_EQ(reward->rewardKey, shown.size() == 3 ? "Reward_Asset_Gem" : "Reward_Asset_GoldHammer");
            }
            // Running the popup's exit is what lets the routine move on to the next one.
            OpeningScreen::CloseFirst();
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"OpenUIPopWorldMapRenewal", "OpenPopPlayerLvUp",
                                                   "OpenPopMoveWorldReward", "OpenPopMoveWorldReward",
                                                   "OpenUIReview", "OpenUIPopPackage"}));
        ASSERT_TRUE(RunUntil([world] { return world->state == WorldState::State::run; }));
        EXPECT_TRUE(fakes.offline->closes.empty());
        EXPECT_TRUE(User::data()->world()->GetData(c.world).rcvWorldReward);
        // Paid once, after the last reward popup.
        EXPECT_EQ(fakes.worldRules->received.back(), c.world);
        // Emptied so that the next round's last entry can only come from that round.
        fakes.worldRules->received.clear();
        // The world and the offline sub-state are removed separately, so the next world is entered
        // with neither of them left from this round.
        Game()->RemoveSubStateImmediately<WorldState>();
        Game()->RemoveSubStateImmediately<SubState::Offline>();
    }
}

TEST_F(WorldStateTest, AReturningWorldRefillsItsQuestsAndWaitsForTheOfflineReward) {
    Returning("World_1_1");
    fakes.offline->rcvable = true;
    WorldState* world = Enter("World_1_1");
    // The reward shows up as a stored callback, not as an entry in `opened`, because the offline
    // recorder takes the request itself.
    ASSERT_TRUE(RunUntil([this] { return !fakes.offline->closes.empty(); }));
    EXPECT_NE(std::find(OpeningScreen::heard.begin(), OpeningScreen::heard.end(), EventName::UI::OnRefillQuest),
              OpeningScreen::heard.end());
    EXPECT_TRUE(OpeningScreen::opened.empty());
    // Two seconds without a close: the world must stay idle, and neither the units nor the HUD may
    // be processed.
    Frames(120);
    EXPECT_EQ(world->state, WorldState::State::idle);
    EXPECT_EQ(fakes.units->processed, 0);
    EXPECT_EQ(fakes.hud->processed, 0);

    // Runs the callback handed over with the reward, which stands for the player closing it.
    fakes.offline->closes.front()();
    ASSERT_TRUE(RunUntil([world] { return world->state == WorldState::State::run; }));
    Frames(3);
    // At least two of the three frames must process. Units and HUD advance in the same frames, so
    // their counts stay equal whatever the exact number is.
    EXPECT_GE(fakes.units->processed, 2);
    EXPECT_EQ(fakes.units->processed, fakes.hud->processed);
}

TEST_F(WorldStateTest, AfterStopFactoryNothingIsProcessedButMessagesStillReachTheUnits) {
    Returning("World_1_1");
    WorldState* world = Enter("World_1_1");
    ASSERT_TRUE(RunUntil([world] { return world->state == WorldState::State::run; }));
    Tessary::GameStateManager::Send(EventName::World::OnStopFacotry);
    // The counts are taken after the stop message, so any later increase would come from a frame
    // processed after it.
    const int units = fakes.units->processed;
    const int hud = fakes.hud->processed;
    Frames(10);
    EXPECT_EQ(world->state, WorldState::State::exit);
    EXPECT_EQ(fakes.units->processed, units);
    EXPECT_EQ(fakes.hud->processed, hud);
    Tessary::GameStateManager::Send(EventName::World::BuyFactory, std::string("Fac_1_2"));
    EXPECT_EQ(fakes.units->messages.back(), EventName::World::BuyFactory);
    // The message carries a factory's key, but the factories are told the key of the current
    // world.
    EXPECT_TRUE(fakes.journal->Has("fac:add:World_1_1"));
}

TEST_F(WorldStateTest, LeavingAtAPopupStopsTheRoutineBeforeItsSaveInTheExitOrder) {
    fakes.worldRules->rewards = true;
    User::NewWorld("World_1_2");
    WorldState* world = Enter("World_1_2");
    ASSERT_TRUE(RunUntil([] { return !OpeningScreen::opened.empty(); }));
    // With the start-up lines gone, the whole journal can be compared with the exit lines, which
    // also catches an extra call. The HUD recorder writes no journal line, so its exit doesn't
    // appear here.
    fakes.journal->lines.clear();
    Game()->RemoveSubStateImmediately<WorldState>();
    // Neither running nor completed means the routine was cut off in the middle, at the popup it
    // was waiting for.
    EXPECT_FALSE(world->worldStartHandler.IsRunning());
    EXPECT_FALSE(world->worldStartHandler.IsCompleted());
    EXPECT_EQ(fakes.journal->lines, (std::vector<std::string>{"tutorial:exitWorld", "fac:exit", "units:exit"}));
    // The popup closing later moves nothing on.
    OpeningScreen::CloseFirst();
    // Two seconds are more than the routine would need to open the next popup if the late close
    // had woken it.
    Frames(120);
    EXPECT_TRUE(OpeningScreen::opened.empty());
    EXPECT_FALSE(fakes.journal->Has("tutorial:worldEnter"));
    // The mark is set along with the payment, which comes after the last reward popup, so leaving
    // at the first popup saves nothing.
    EXPECT_FALSE(User::data()->world()->GetData("World_1_2").rcvWorldReward);
    EXPECT_TRUE(fakes.worldRules->received.empty());  // neither reward was paid: both show again next time
}

TEST_F(WorldStateTest, APopupNoScreenOpensCountsAsClosedOnceWithAWarning) {
    (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<Tessary::BaseUIState>();
    // The plain base screen has replaced the opening screen, so no parameter gets marked as open
    // and no close will ever come. The start-up must go on by itself instead of waiting.
    fakes.worldRules->rewards = true;
    User::NewWorld("World_1_2");
    platform::LogCapture log;
    WorldState* world = Enter("World_1_2");
    ASSERT_TRUE(RunUntil([world] { return world->state == WorldState::State::run; }));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "OpenUIPopWorldMapRenewal"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "OpenPopMoveWorldReward"));
    // Going on without a screen still pays the entry reward and marks it in the record.
    EXPECT_TRUE(User::data()->world()->GetData("World_1_2").rcvWorldReward);
}

TEST_F(WorldStateTest, ActivatedAppOffersTheOfflineRewardOnceASecondLaterOnlyWhileTheWorldRuns) {
    Returning("World_1_1");
    WorldState* world = Enter("World_1_1");
    fakes.offline->rcvable = true;
    // Idle: the start-up has its own offer.
    Tessary::GameStateManager::Send(EventName::Offline::ActivatedApp);
    // 1.5 s are enough for a delayed offer to come due, had the message sent while idle started
    // one. The single callback belongs to the start-up.
    Frames(90);
    const size_t offered = fakes.offline->closes.size();
    ASSERT_EQ(offered, 1u);
    fakes.offline->closes.front()();
    ASSERT_TRUE(RunUntil([world] { return world->state == WorldState::State::run; }));

    Tessary::GameStateManager::Send(EventName::Offline::ActivatedApp);
    // The second message arrives 0.5 s after the first and must neither restart the delay nor add
    // another offer.
    Frames(30);
    Tessary::GameStateManager::Send(EventName::Offline::ActivatedApp);
    // Now 30 + 29 = 59 frames have passed since the first message, one short of a second, so
    // nothing is offered yet.
    Frames(29);
    EXPECT_EQ(fakes.offline->closes.size(), offered);
    // At 61 frames the offer from the first message is there. Counted from the second message,
    // only 31 frames have gone by, so the delay runs from the first.
    Frames(2);
    EXPECT_EQ(fakes.offline->closes.size(), offered + 1);
    // Two more seconds would reveal a separate offer from the second message.
    Frames(120);
    EXPECT_EQ(fakes.offline->closes.size(), offered + 1);

    // No longer receivable when it is due: nothing opens.
    Tessary::GameStateManager::Send(EventName::Offline::ActivatedApp);
    // Switched off after the message but before any frame, so this passes only if availability is
    // asked when the delay ends, not when the message arrives.
    fakes.offline->rcvable = false;
    Frames(90);
    EXPECT_EQ(fakes.offline->closes.size(), offered + 1);
}

TEST_F(WorldStateTest, TheRushScreenComesAndGoesByTheStateClassItCarries) {
    Returning("World_1_1");
    (void)Enter("World_1_1");
    // The message carries the class of the screen to open or close, so the base sub-state can
    // serve here in place of a real rush screen.
    const Tessary::StateClass rush = Tessary::StateClass::Of<Tessary::BaseUISubState>();
    Tessary::GameStateManager::Send(EventName::World::OnMoveRush);  // no type: nothing
    Tessary::GameStateManager::Send(EventName::World::OnMoveRush, rush);
    // The screen is looked up after a frame, which gives the change time to take effect.
    Frames(1);
    EXPECT_NE(Tessary::UIStateManager::Instance()->GetSubState<Tessary::BaseUISubState>(), nullptr);
    Tessary::GameStateManager::Send(EventName::World::OnExitRush, rush);
    Frames(1);
    EXPECT_EQ(Tessary::UIStateManager::Instance()->GetSubState<Tessary::BaseUISubState>(), nullptr);
    // Both sends are counted: the units hear the message even when it carries no class and opens
    // nothing.
    EXPECT_EQ(std::count(fakes.units->messages.begin(), fakes.units->messages.end(), EventName::World::OnMoveRush),
              2);
}

TEST_F(WorldStateTest, WithoutNeighboursOrViewTheWorldStillStartsAndSaysSoOncePerEntry) {
    // SetUp has already registered the recorders and placed the view, so both are taken away again
    // before the world is entered.
    PlayNeighbours::Reset();
    platform::Object::Destroy(view->gameObject());
    Returning("World_1_1");
    platform::LogCapture log;
    WorldState* world = Enter("World_1_1");
    ASSERT_TRUE(RunUntil([world] { return !world->worldStartHandler.IsRunning(); }));
    EXPECT_TRUE(world->worldStartHandler.IsCompleted());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "WorldView"));
    int said = 0;
    // Adds one for each log line that holds the text. A normal start-up turns to the tutorial
    // several times, yet its absence may be reported just once per entry.
    for (const auto& line : log.Lines()) said += line.text.find("No tutorial manager") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
