/*
 * A dismantle world is run frame by frame here to check how a placed manager waits, picks a normal
 * or critical attack, strikes the current junk and goes idle again. Place spawns the manager and
 * overrides its stats with small known numbers, so damage can be read from the junk's Hp and the
 * numbers shown on the HUD. Talk requests are caught by a listener on the game bus. A few tests
 * call the action objects directly, because an action only names the next state and the manager
 * carries out the change.
 */
#include "world/Manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "platform/engine/LogCapture.h"
#include "support/DismantleWorld.h"
#include "userdata/ManagerInfo.h"
#include "world/DismantleManagerActionBase.h"
#include "world/SaleManagerActionBase.h"
#include "world/ManagerModel.h"
#include "world/ManagerTalkBox.h"
#include "world/ManagerView.h"

using Tessary::BigNum;

namespace {

// Hears the managers' talk requests on the game bus.
class TalkEar : public Tessary::BaseGameSubState {
public:
    // Static because the state manager creates the listener from its type alone, so the tests have
    // no instance to ask. It outlives a single test and has to be cleared in SetUp.
    static inline std::vector<std::string> heard;
    void OnEvent(Tessary::EventMessage* msg) override {
        IManagerTalkBox* box = nullptr;
        ManagerTalkType type{};
        // The message counts only if its parameters unpack into both a talk box and a talk type;
        // otherwise nothing is recorded.
        if (msg->Msg == EventName::World::OnStartManagerTalk && Tessary::TryCast(msg->InParams, box, type)) {
            heard.push_back(Tessary::EnumToString(type));
        }
    }
};

class ManagerTest : public testsupport::DismantleWorldTest {
protected:
    void SetUp() override {
        DismantleWorldTest::SetUp();
        TalkEar::heard.clear();
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<TalkEar>();
        // Built after the listener is in place, so the bus is already being heard when managers
        // arrive.
        BuildDismantle();
    }
    // A dismantle manager (Managers_1) on the first slot, striking 7 (20 when critical) after a term of 0.1 s.
    Manager* Place(const std::string& key = "Managers_1", float crit = 0.0f) {
        User::data()->manInfo()->AddManager(key, 1);
        dismantle->SpawnManager(key, 0);
        Manager* manager = dismantle->factoryModel()->GetManager(key);
        ManagerModel* model = manager->Model();
        // The stats are set after the spawn, so the fixed numbers replace whatever the spawned
        // model brought along.
        model->stat()->Set(STAT::M_Atk, BigNum(7));
        model->stat()->Set(STAT::M_CritDmg, BigNum(20));
        model->stat()->Set(STAT::M_Crit, BigNum(crit));
        model->RewindActionTerm(0.1f);
        return manager;
    }
};

TEST_F(ManagerTest, WaitsThroughTheFallThenStrikesOnTheAttackFrame) {
    Manager* manager = Place();
    Frames(2);
    EXPECT_EQ(manager->Model()->state(), Manager::State::ActionTimeReady) << "the junk is still falling";
    Frames(3);  // landed after 0.3 s of falling; the attack starts on the next frame
    EXPECT_EQ(manager->Model()->state(), Manager::State::Attack);
    // A round Hp is set once the attack has begun, which makes the damage easy to read: 100 - 7 =
    // 93.
    SetHp(CurJunk(), 100, 100);
    Frames(3);
    EXPECT_EQ(CurJunk()->Model()->Hp(), BigNum(100)) << "not before the strike frame";
    Frames(2);  // the strike at 0.4 s of the attack
    EXPECT_EQ(CurJunk()->Model()->Hp(), BigNum(93));
    EXPECT_EQ(hud->damages, (std::vector<std::string>{"7 white"}));
    EXPECT_EQ(TalkEar::heard, (std::vector<std::string>{"Attack"}));
    Frames(4);
    EXPECT_EQ(manager->Model()->state(), Manager::State::Idle) << "back after the animation";
}

TEST_F(ManagerTest, ACriticalHitDealsCritDamageWithoutTalk) {
    // A critical chance of 100 takes the luck out, so the state asserted below is certain.
    Manager* manager = Place("Managers_1", 100.0f);
    Frames(5);
    ASSERT_EQ(manager->Model()->state(), Manager::State::Attack_Critical);
    SetHp(CurJunk(), 100, 100);
    Frames(6);  // the critical strike at 0.5 s
    EXPECT_EQ(CurJunk()->Model()->Hp(), BigNum(80));
    EXPECT_EQ(hud->damages, (std::vector<std::string>{"20 yellow"}));
    EXPECT_TRUE(TalkEar::heard.empty());
}

TEST_F(ManagerTest, AStrikeOnAJunkThatDiedIsLost) {
    Manager* manager = Place();
    Frames(5);
    ASSERT_EQ(manager->Model()->state(), Manager::State::Attack);
    Frames(3);
    Hit(CurJunk(), 1e9);  // a tap kills it just before the strike; the next one falls
    // CurJunk is asked again after the kill, so this is the full Hp of the next junk. The strike
    // two frames later must leave it untouched, as it was aimed at the dead one.
    const BigNum full = CurJunk()->Model()->Hp();
    Frames(2);
    EXPECT_EQ(CurJunk()->Model()->Hp(), full);
    EXPECT_EQ(hud->damages.size(), 1u) << "only the tap's number";
    Frames(4);
    EXPECT_EQ(manager->Model()->state(), Manager::State::Idle) << "the cycle goes on";
}

TEST_F(ManagerTest, TermsSpreadForDismantleManagersOnly) {
    Manager* manager = Place();
    manager->Model()->stat()->Set(STAT::M_AtkSpd, BigNum(1));
    std::set<float> terms;
    // With an attack speed of 1 the term stays within a tenth of 1 second. Twenty draws in a set
    // show that it varies, since a constant term would leave one entry.
    for (int i = 0; i < 20; ++i) {
        const float term = manager->GetActionTerm();
        EXPECT_GE(term, 0.9f);
        EXPECT_LE(term, 1.1f);
        terms.insert(term);
    }
    EXPECT_GT(terms.size(), 1u);
    // Null arguments are enough here, as the common term is given without a model.
    EXPECT_FLOAT_EQ(SaleManagerActionBase(nullptr, nullptr, nullptr).GetActionTerm(), 1.0f)  // MANAGER_ACTION_TERM
        << "every other kind waits the common term";
}

TEST_F(ManagerTest, AnActionNamesTheStateToEnterAndLeavesTheTransitionToItsManager) {
    Manager* manager = Place("Managers_1", 100.0f);
    ASSERT_EQ(manager->Model()->state(), Manager::State::Idle);
    // Called outside the frame loop, so the state can be compared before and after: the return
    // value says Attack_Critical while the model remains Idle.
    EXPECT_EQ(manager->actionBase()->DoAction(), Manager::State::Attack_Critical);
    EXPECT_EQ(manager->Model()->state(), Manager::State::Idle) << "only the manager makes the transition";
    EXPECT_EQ(SaleManagerActionBase(nullptr, nullptr, nullptr).DoAction(), Manager::State::Action);
    EXPECT_EQ(DismantleManagerActionBase(nullptr, nullptr, nullptr).DoAction(), std::nullopt) << "no model, no attack";
}

TEST_F(ManagerTest, ARowWithoutAnActionKindNeverActs) {
    // The capture starts before Place because the error is logged while the manager is being set
    // up, not when it would act.
    platform::LogCapture log;
    Manager* manager = Place("Managers_None");
    EXPECT_EQ(manager->actionBase(), nullptr);
    EXPECT_GE(log.Count(platform::LogLevel::Error), 1u);
    Frames(20);
    // Place set a term of 0.1 s, so after 20 frames the wait is long over; without an action the
    // manager simply stays ready.
    EXPECT_EQ(manager->Model()->state(), Manager::State::ActionTimeReady);
    EXPECT_TRUE(hud->damages.empty());
}

TEST_F(ManagerTest, AFactoryLevelUpMarksTheManagersStatsDirty) {
    Manager* manager = Place();
    (void)manager->Model()->stat()->stats();
    // Reading the stats just above clears the dirty flag. Without that step the check after the
    // message could pass on a flag left from the spawn.
    ASSERT_FALSE(manager->Model()->stat()->isDirty());
    Tessary::GameStateManager::Send(EventName::World::FactoryLvUp, std::string("Factory_1_1_3"));
    EXPECT_TRUE(manager->Model()->stat()->isDirty()) << "any factory of the world";
}

TEST_F(ManagerTest, ADismantleManagerTypesItsLinesFastest) {
    auto* view = Place()->View();
    ASSERT_NE(view, nullptr);
    view->talkBox()->OnStartTalk();
    ASSERT_EQ(hud->talk->played.size(), 1u);
    // rfind with position 0 tests the prefix only, so npos means that the line does not begin with
    // "Not Find".
    EXPECT_EQ(hud->talk->played[0].rfind("Not Find", 0), std::string::npos) << "a localised line";
    EXPECT_FLOAT_EQ(hud->talk->ratio, 0.4f);
    EXPECT_FLOAT_EQ(ManagerTalkBox::GetTalkSpdRatio(FactoryType::Sale), 1.0f);
}

}  // namespace
