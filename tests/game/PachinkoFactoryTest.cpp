/*
 * Runs a pachinko factory through whole frames in a test world and checks its production cycle,
 * its earnings while away, its mirroring and the tap on it. The tests call Generate, which builds
 * the controller and lets it create the event world's factories; from then on the helpers reach
 * the factory through the registry and its model. Run moves production on, and the outcome is read
 * from the reward stacked under Fac_K. What has to exist when the factory is created, such as a
 * manager or an offline stamp, is set up before Generate.
 */
#include "world/PachinkoFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/GameStateManager.h"
#include "core/time/TimeMan.h"
#include "platform/engine/LogCapture.h"
#include "support/FactoryWorld.h"
#include "userdata/OfflineTime.h"
#include "userdata/World.h"
#include "world/FactoryController.h"
#include "world/PachinkoFactoryModel.h"
#include "world/PachinkoFactoryView.h"
#include "world/Stat.h"

using Tessary::BigNum;

namespace {

// Counts the board's opening requests on the game bus.
struct BoardRequests : Tessary::BaseGameState {
    // Static because the tap test hands over only the type and never holds the instance; that test
    // sets it to zero before counting.
    static inline int count = 0;
    void OnEvent(Tessary::EventMessage* msg) override { count += msg->Msg == "PachinkoGameStart"; }
};

class PachinkoFactoryTest : public testsupport::FactoryWorldTest {
protected:
    void Generate() {
        controller = std::make_unique<FactoryController>(holder);
        controller->GenerateFactories(EVENT_WORLD);
    }
    // Without managers, the sheet's pachinko row makes 3 every 2 s at level 1.
    void ExpectBaseStats() {
        ASSERT_FLOAT_EQ(Model().GetSubStat(), 2.0f);
        ASSERT_EQ(Model().GetMainStat(), BigNum(3));
    }
    // What `seconds` away earn at the factory's current rate.
    BigNum Earned(int seconds) const {
        // Rate per second times the time: at the base stats 100 s give 3 / 2 * 100 = 150. The
        // stats are read at the call, so a change of profit changes the result.
        return Model().GetMainStat() / BigNum(Model().GetSubStat()) * BigNum(static_cast<float>(seconds));
    }
    PachinkoFactory* Pachinko() const { return Registry().pachinkoFactory().get(); }
    PachinkoFactoryModel& Model() const { return *Pachinko()->Model(); }
    static BigNum Stacked() { return Facs().GetRewardInfo("Fac_K").amount; }
    // Quarter-second frames with the world's step, as the world state runs it.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The engine steps first and the registry processes after it. 0.25 is exact in binary,
            // so eight frames add up to exactly 2 s with no rounding.
            engine->StepFrame(0.25);
            Registry().Process();
        }
    }
    // Works on the user's records alone, so it is called before Generate. The restart test, whose
    // factory already stands, has to call SpawnManager as well.
    void PlacePachinkoManager() {
        User::data()->manInfo()->AddManager("Managers_E_4", 1);
        Facs().PlaceManager("Fac_K", 0, "Managers_E_4");
    }
    // A sleep that began `seconds` ago and ends at the present moment, in milliseconds: 60 puts
    // its start 60,000 ms back.
    static SleepRec Slept(int seconds) {
        const int64_t now = TimeMan::NowJs();
        SleepRec rec(now - seconds * 1000LL, false);
        rec.SetSleptOut(now, false);
        return rec;
    }
    static void Send(const std::string& name, const std::string& facKey) { FactoryWorldTest::Send(name, facKey); }

    std::unique_ptr<FactoryController> controller;
};

}  // namespace

TEST_F(PachinkoFactoryTest, WithoutAManagerItProducesOneCycleThenWaitsUntilTheRewardIsTaken) {
    Generate();
    ExpectBaseStats();
    EXPECT_EQ(board->added, 1);
    EXPECT_EQ(Facs().GetRewardInfo("Fac_K").key, PachinkoFactoryModel::GetRewardKey());
    Run(1);  // a frame in Idle first
    EXPECT_EQ(Model().state(), PachinkoState::Processing);
    // The first frame only left Idle, so these seven make 1.75 s of the 2 s needed.
    Run(7);
    EXPECT_EQ(Stacked(), BigNum(0));
    Run(1);  // 2 s of production
    EXPECT_EQ(Stacked(), BigNum(3));
    EXPECT_EQ(Model().state(), PachinkoState::WaitTakeReward);
    // Five more seconds would hold two further cycles, but a waiting factory stacks nothing.
    Run(20);
    EXPECT_EQ(Stacked(), BigNum(3));

    Facs().ClearStackReward("Fac_K");  // the bubble pays it out, then tells the factory
    Send("OnTakeFactoryReward", "Fac_K");
    EXPECT_EQ(Model().state(), PachinkoState::Idle);
    EXPECT_FLOAT_EQ(Model().produceTick(), 0.0f);
    // One frame in Idle and 1.75 s of production again, so the next 3 come with the ninth frame.
    Run(8);
    EXPECT_EQ(Stacked(), BigNum(0));
    Run(1);
    EXPECT_EQ(Stacked(), BigNum(3));

    Registry().OnExit();
    EXPECT_EQ(board->removed, 1);
}

TEST_F(PachinkoFactoryTest, AManagerWhoRunsItRestartsAWaitingFactory) {
    Generate();
    ExpectBaseStats();
    // The Idle frame and one full cycle, which leaves a base reward of 3 on the stack.
    Run(9);
    ASSERT_EQ(Model().state(), PachinkoState::WaitTakeReward);
    User::data()->manInfo()->AddManager("Managers_E_4", 1);
    Facs().PlaceManager("Fac_K", 0, "Managers_E_4");
    Pachinko()->SpawnManager("Managers_E_4", 0);
    EXPECT_EQ(Model().state(), PachinkoState::Idle);
    // Read once the manager is in place. The 3 stacked earlier keep their value, so the total is 3
    // plus one raised reward.
    const BigNum second = Model().GetMainStat();  // the manager raises the profit
    Run(9);
    EXPECT_EQ(Stacked(), BigNum(3) + second);
    EXPECT_EQ(Model().state(), PachinkoState::Idle);  // auto: back to Idle, and on with the next frame
    Run(1);
    EXPECT_EQ(Model().state(), PachinkoState::Processing);
}

TEST_F(PachinkoFactoryTest, AnAutoFactoryStacksTheTimeAwayUpToTheCapOnce) {
    // Manager and offline stamp come first, as the time away is stacked while Generate creates the
    // factory.
    PlacePachinkoManager();
    offline->cap = 100;
    User::data()->world()->GetOfflineTime(WorldType::GoldMine)->offTs(TimeMan::NowJs() - 300 * 1000LL);
    Generate();
    const BigNum first = Earned(100);  // min(100, 300) s at profit / delay
    EXPECT_EQ(Stacked(), first);

    // The same absence is not paid again, and a return within 5 s stacks nothing.
    Pachinko()->StackOfflineReward();
    Pachinko()->OnActivatedApp(Slept(3));
    EXPECT_EQ(Stacked(), first);
    // Time after what was paid is new.
    clock->Advance(platform::TimeSpan::FromSeconds(60));
    // The clock has moved on by the same 60 s, so this sleep starts where the paid time ended;
    // without the advance it would lie inside the span already paid.
    Pachinko()->OnActivatedApp(Slept(60));
    EXPECT_EQ(Stacked(), first + Earned(60));
}

TEST_F(PachinkoFactoryTest, OfflineTimeIsStackedOnlyWhenTheFactoryRunsByItself) {
    offline->cap = 100;
    User::data()->world()->GetOfflineTime(WorldType::GoldMine)->offTs(TimeMan::NowJs() - 300 * 1000LL);
    // The same 300 s away as in the test before but with no manager placed, so neither the
    // creation nor the return from sleep may stack anything.
    Generate();
    clock->Advance(platform::TimeSpan::FromSeconds(60));
    Pachinko()->OnActivatedApp(Slept(60));
    EXPECT_EQ(Stacked(), BigNum(0));
}

TEST_F(PachinkoFactoryTest, ADelayOfZeroIsLoggedOnceAndProducesNothing) {
    platform::LogCapture log;
    Generate();
    // Replaces the sheet's 2 s after the factory is built. Ten frames then meet the zero, and
    // still one report is expected.
    Model().stat()->Set(STAT::F_PachinkoAssetDelay, BigNum(0));
    Run(10);
    EXPECT_EQ(Stacked(), BigNum(0));
    size_t reports = 0;
    // Each comparison adds 0 or 1, so this counts the lines holding the phrase, whatever their
    // level.
    for (const auto& line : log.Lines()) reports += line.text.find("produces nothing") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

TEST_F(PachinkoFactoryTest, AnOddFloorMirrorsTheFactoryAndItsPlace) {
    Generate();
    // Checked first because the mirrored values below follow from 5 being odd.
    ASSERT_EQ(Model().facIndex(), 5);
    EXPECT_FLOAT_EQ(Pachinko()->View()->localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(Pachinko()->position().x, 2.8f);
    EXPECT_FLOAT_EQ(hud->bubbles.at("Fac_K")->flip, -1.0f);
    Facs().Activate("Fac_M2");
    // The added factory moves this one from index 5 to 6. Six is even, so scale and x change sign:
    // the side has to be worked out again on a move, not just on creation.
    controller->AddNewFactory(EVENT_WORLD);  // pushed to floor 6
    EXPECT_FLOAT_EQ(Pachinko()->View()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Pachinko()->position().x, -2.8f);
}

TEST_F(PachinkoFactoryTest, ATapOpensTheBoardOnceItIsUnlocked) {
    Generate();
    // The counting state must be current before the click, since the tap's request arrives as a
    // message to the state.
    Tessary::GameStateManager::Instance()->SetNextStateImmediately<BoardRequests>();
    BoardRequests::count = 0;
    Pachinko()->View()->OnClick(platform::Vector3());
    EXPECT_EQ(BoardRequests::count, 0);
    unlocks->open = {UnlockType::Pachinko};
    Pachinko()->View()->OnClick(platform::Vector3());
    EXPECT_EQ(BoardRequests::count, 1);
}
