/*
 * Builds a small event world round a pachinko game for the tests that share it: user data, pools,
 * a factory model, a UI screen and a listener on the game bus. Screen and GameEar write to one
 * Journal, so a test can check the order of messages across both buses. Set-up works from user
 * data and pools up to the board, and tear-down takes the board away first. Tests send messages
 * with SendGame, move time with Step and look at the board through View and BallsOnBoard.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Pool/Pool.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "core/Rands.h"
#include "events/PachinkoBall.h"
#include "events/PachinkoBoardLink.h"
#include "events/PachinkoGame.h"
#include "events/PachinkoGameView.h"
#include "events/PachinkoGiftBox.h"
#include "events/PachinkoPlayData.h"
#include "flow/FlowNeighbours.h"
#include "flow/IRewardIncome.h"
#include "flow/PoolManager.h"
#include "flow/PoolTemplates.h"
#include "kinds/STAT.h"
#include "modes/PoolSetup.h"
#include "modes/QuestPanelTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Label.h"
#include "rules/RewardNeighbours.h"
#include "support/FakeRecordNeighbours.h"
#include "tessary/state/BusFixture.h"
#include "ui/events/UIPopPachinkoState.h"
#include "ui/tabs/UISubQuest.h"
#include "userdata/Asset.h"
#include "userdata/LocalDataSetting.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/PachinkoFactoryModel.h"
#include "world/Stat.h"

namespace pachinkotest {

using bustest::Journal;

// The event world's UI screen as far as the board needs it: it opens the pachinko popup and writes down the
// board's UI messages as "ui:<message>".
struct Screen : Tessary::BaseUIState {
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUIState::OnEvent(msg);
        const std::string& name = msg->Msg;
        if (name == EventName::Event::OpenUIPopPachinko) {
            (void)AddPopup(Tessary::StateClass::Of<UIPopPachinkoState>(), msg->InParams);
        }
        for (const char* heard : {EventName::Event::OpenUIPopPachinko, EventName::Event::OnCloseUIPachinkoGame,
                                  EventName::Event::OnEnterPachinkoBallRewardSlot}) {
            if (name == heard) Journal().push_back(std::string("ui:") + name);
        }
        if (name == EventName::Event::OnActiveTouchText) {
            // Stays false when the message has no bool, so such a message is written down as off.
            bool on = false;
            (void)Tessary::TryCast(msg->InParams, on);
            Journal().push_back(std::string("ui:touch ") + (on ? "on" : "off"));
        }
    }
};

// Writes down game messages as "game:<message>" once the pachinko sub-state has had them.
struct GameEar : Tessary::BaseGameSubState {
    void OnEvent(Tessary::EventMessage* msg) override {
        if (msg->Msg == EventName::Event::OnEnterPachinkoBallRewardSlot || msg->Msg == EventName::Event::OnPachinkoRewardSkill) {
            Journal().push_back("game:" + msg->Msg);
        }
    }
};

struct FixedIncome : IRewardIncome {
    // Fixed rates make payouts exact: 30 s at 1000 a second is 30000. The pick-axe rate differs,
    // so an amount shows which of the two was used.
    Tessary::BigNum GetProfitPerSec() override { return Tessary::BigNum(1000); }
    Tessary::BigNum GetPickAxeProfitPerSec() override { return Tessary::BigNum(7); }
};

// An event world (the gold mine) with its pachinko factory's sub-state added, the board hidden and a player with
// `balls` pachinko balls.
class PachinkoWorld : public testsupport::RecordTest {
protected:
    void SetUp() override {
        // The journal outlives a fixture, so older lines must go before this test adds its own.
        Journal().clear();
        RecordTest::SetUp();
        User::Init();
        User::Open();
        Rands::SetSeed(7);
        // A test may leave this on, and then opening the board would drop a ball at once.
        LocalDataSetting::pachinkoAuto(false);
        // Registration comes first, so that the templates are there when Initialize sets up the
        // pools.
        PoolSetup::Register();
        PoolTemplates::EnsureRegistered();
        PoolManager::Instance()->Initialize();
        play = std::make_shared<PachinkoPlayData>();
        FlowNeighbours::pachinkoPlayData(play);
        RewardNeighbours::income(std::make_shared<FixedIncome>());
        screen = Tessary::UIStateManager::Instance()->SetNextStateImmediately<Screen>();
        model = std::make_unique<PachinkoFactoryModel>(nullptr, "Factory_1000_1_6", "World_1000_1");
        SetStats(0, 0, 0, 0);
        // Needs the finished model, and comes before GameEar, which is to hear a message after the
        // game has had it.
        board.AddPachinkoGame(*model);
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<GameEar>();
        game = Game();
        Balls(10);
    }
    void TearDown() override {
        // The game was built on the model by reference, so it goes first. A test that removed the
        // board itself comes here again, so RemovePachinkoGame has to bear a second call.
        board.RemovePachinkoGame();
        model.reset();
        RecordTest::TearDown();
        // Needed again, as removing a board in mid-game writes a closing line of its own.
        Journal().clear();
    }

    static constexpr const char* QUEST_WORLD = "World_1000_1";
    // The event world's quest record holds two of its first three quests; the quest slot is in the UI pool.
    void GiveQuests() {
        QuestPanelTemplates::Register();
        Tessary::Pool* pool = PoolManager::Instance()->UIPool();
        pool->AddSpawner(
            platform::Prefab::Find(std::string(PoolTemplates::UI_ITEMS_FOLDER) + "/" + UISubQuest::TEMPLATE_NAME));
        pool->Initialize();
        // The tables have to be filled before RefillQuest is called: two slots against a list of
        // three, so one quest is left over.
        progressTables->questSlots[QUEST_WORLD] = 2;
        progressTables->questLists[QUEST_WORLD] = {"Quest_10000101", "Quest_10000102", "Quest_10000103"};
        for (const std::string& key : progressTables->questLists[QUEST_WORLD]) {
            progressTables->questRows[key].worldKey = QUEST_WORLD;
            progressTables->questRows[key].require = Tessary::BigNum(10);
        }
        User::data()->quests()->RefillQuest(QUEST_WORLD);
    }

    static SubState::PachinkoGame* Game() {
        return Tessary::GameStateManager::Instance()->GetSubState<SubState::PachinkoGame>();
    }
    static void Balls(int count) { User::data()->asset()->Set(AssetKind::PachinkoBall, count); }
    static int BallsHeld() { return User::data()->asset()->Get(AssetKind::PachinkoBall); }
    // A chance is a fraction: 1 is 100 %, so 2 is certain to hit and 0 turns the stat off.
    void SetStats(double dubble, double great, double triple, double big) {
        Stat* s = model->stat();
        s->Set(STAT::FM_DubbleDrop, Tessary::BigNum(dubble));
        s->Set(STAT::FM_GreatDrop, Tessary::BigNum(great));
        s->Set(STAT::FM_TripleDrop, Tessary::BigNum(triple));
        s->Set(STAT::FM_BigDrop, Tessary::BigNum(big));
    }
    static void SendGame(const char* name) { Tessary::GameStateManager::Send(name); }
    static void Step(float seconds) {
        // Rounds to the nearest frame at 60 a second: 0.15 s gives 9 frames, 5.1 s gives 306.
        // Without the 0.5 a product just below a whole number would lose a frame. Under 1/120 s no
        // frame runs.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        platform::Engine::Get().StepFrames(frames, 1.0 / 60.0);
    }
    PachinkoGameView* View() const { return game->machineView.get(); }
    // A copy of plain pointers: it can be walked while balls are removed, but does not follow
    // later changes.
    std::vector<PachinkoBall*> BallsOnBoard() const {
        std::vector<PachinkoBall*> out;
        for (const auto& ref : game->balls()) out.push_back(ref.get());
        return out;
    }

    std::shared_ptr<PachinkoPlayData> play;
    Screen* screen = nullptr;
    std::unique_ptr<PachinkoFactoryModel> model;
    PachinkoBoardLink board;
    SubState::PachinkoGame* game = nullptr;
};

}  // namespace pachinkotest
