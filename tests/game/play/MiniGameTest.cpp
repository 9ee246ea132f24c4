/*
 * Plays a mini-game run on recording fakes and checks the golden nuts it gives, the junk it spawns
 * and the messages it sends to the UI. The world key enters through the Ready states, and
 * MiniGameRunState then builds the junk object from a registered prefab. Destroying junk is
 * simulated by a game bus message, which adds nuts to the run's counter and the player's assets
 * until the world's amount is reached. The counter lives in RuntimeDataManager, so tests set it
 * directly to start close to the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFakes.h"
#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/MiniGameHolder.h"
#include "modes/MiniGameRunState.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "support/FakeProgressNeighbours.h"
#include "ui/events/IMiniDismantle.h"
#include "ui/lobby/UIMiniGameReadyState.h"
#include "ui/lobby/UIMiniGameRunState.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The junk object of the test template: it writes down what the run asks of it.
class MiniRecordingJunk : public IMiniDismantle {
public:
    // Static, because the prefab creates the component and tests have no pointer to it. SetUp
    // clears it, and a test clears it again to look at a single step.
    static inline std::vector<std::string> calls;
    void OnEnter(const std::string& worldKey) override { calls.push_back("enter:" + worldKey); }
    void RefreshJunkHpBar(const Tessary::BigNum& current, const Tessary::BigNum& max) override {
        // Converting through double to int cuts off fractions and suits just the small values used
        // here.
        calls.push_back("hp:" + std::to_string(static_cast<int>(static_cast<double>(current))) + "/" +
                        std::to_string(static_cast<int>(static_cast<double>(max))));
    }
    // Records the first key alone, and at() throws if the list is empty.
    void SpawnScrap(const std::vector<std::string>& keys) override { calls.push_back("scrap:" + keys.at(0)); }
    void OnDestroyJunk(const std::vector<std::string>& keys) override { calls.push_back("destroy:" + keys.at(0)); }
    void GenerateGoldenNut(int count) override { calls.push_back("nuts:" + std::to_string(count)); }
    void SpawnJunk() override { calls.push_back("spawn"); }
    void TimeOut() override { calls.push_back("timeout"); }
};

// Hears the UI bus.
class MiniGameEar : public Tessary::BaseUISubState {
public:
    static inline std::vector<std::string> heard;
    void OnEvent(Tessary::EventMessage* msg) override {
        // The base class handles the message first, so the ear behaves as a normal sub state and
        // merely adds the record.
        BaseUISubState::OnEvent(msg);
        heard.push_back(msg->Msg);
    }
};

class MiniGameTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        fakes.Register();
        MiniRecordingJunk::calls.clear();
        MiniGameEar::heard.clear();
        platform::GameObject* holder = platform::GameObject::Create("MiniGameHolder");
        // The holder needs a Factory child for its reference, as no scene provides one here.
        holder->AddComponent<MiniGameHolder>()->factoryHolder = platform::WeakRef<platform::Transform>(
            platform::GameObject::Create("Factory", holder->transform())->transform());
        (void)Tessary::UIStateManager::Instance()->AddSubStateImmediately<MiniGameEar>();
        User::NewWorld("World_1_2");  // 40 golden nuts end its mini-game
    }

    // The game's Ready state hands the world key to the UI's Ready state, which hands it on to its Run state.
    MiniGameRunState* Enter(bool withTemplate = true) {
        const std::string world = "World_1_2";
        if (withTemplate) {
            platform::Prefab::Register("Prefabs/Factory/MiniDismantle",
                                       [](platform::GameObject& root) { (void)root.AddComponent<MiniRecordingJunk>(); });
        }
        const auto params = Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(world));
        (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<UIMiniGameReadyState>(params);
        return Game()->SetNextStateImmediately<MiniGameRunState>(params);
    }
    // One destroyed junk with one scrap key, sent in the form that the run accepts, a vector of
    // strings.
    static void Destroyed() {
        Tessary::GameStateManager::Send(EventName::MiniGame::OnDestoryJunk, std::vector<std::string>{"Scrap_1"});
    }
    static int Asset(AssetKind kind) { return User::data()->asset()->Get(kind); }
    static int Heard(const char* name) { return static_cast<int>(std::count(MiniGameEar::heard.begin(), MiniGameEar::heard.end(), name)); }
    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static Tessary::BaseUIState* Screen() { return Tessary::UIStateManager::Instance()->GetCurState(); }

    playtest::PlayFakes fakes;
};

TEST_F(MiniGameTest, EntryStartsTheRunAtZeroAddsTheMissingNutsAndLocksTheBackKeyUntilLeaving) {
    // A value left from an earlier run. The entry must set it back to 0, or the new run would
    // begin with 7 nuts already counted.
    RuntimeDataManager::In()->miniGameGoldNut = 7;
    const int missing = Asset(AssetKind::MissingGoldNut);
    (void)Enter();
    EXPECT_EQ(RuntimeDataManager::In()->miniGameGoldNut, 0);
    // The world's full 40 nuts are added to the missing ones at entry. Later gains are taken off
    // again, so an unfinished run leaves the rest as missing.
    EXPECT_EQ(Asset(AssetKind::MissingGoldNut), missing + 40);
    EXPECT_EQ(MiniRecordingJunk::calls, std::vector<std::string>{"enter:World_1_2"});
    // Reaching the UI's Run state shows that the key was passed along, and the next check reads it
    // there.
    auto* screen = dynamic_cast<UIMiniGameRunState*>(Screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_worldKey, "World_1_2");
    EXPECT_TRUE(screen->IsGloablLockBackKey);
    EXPECT_EQ(fakes.hud->entered, 1);

    // Units run from the first frame, without waiting for anything.
    engine->StepFrames(3, 1.0 / 60.0);
    EXPECT_EQ(fakes.units->processed, 3);

    (void)Game()->SetNextStateImmediately<Tessary::BaseGameState>();
    // Only the game state was changed, so the screen is still the current UI state and its flag
    // can be read.
    EXPECT_FALSE(screen->IsGloablLockBackKey);
    EXPECT_TRUE(fakes.journal->Has("units:exit"));
    EXPECT_EQ(fakes.hud->exited, 1);
}

TEST_F(MiniGameTest, EachDestroyedJunkGivesItsNutsUntilTheWorldsAmountThenNoMoreJunk) {
    (void)Enter();
    const int owned = Asset(AssetKind::GoldNut);
    const int missing = Asset(AssetKind::MissingGoldNut);
    // One junk moves one nut from missing to owned, and a new junk is spawned because 1 is still
    // below 40.
    Destroyed();
    EXPECT_EQ(MiniRecordingJunk::calls,
              (std::vector<std::string>{"enter:World_1_2", "destroy:Scrap_1", "nuts:1", "spawn"}));
    EXPECT_EQ(Asset(AssetKind::GoldNut), owned + 1);
    EXPECT_EQ(Asset(AssetKind::MissingGoldNut), missing - 1);

    // The amount reached exactly: no new junk, the UI hears of it.
    RuntimeDataManager::In()->miniGameGoldNut = 39;
    MiniRecordingJunk::calls.clear();
    Destroyed();
    EXPECT_EQ(MiniRecordingJunk::calls, (std::vector<std::string>{"destroy:Scrap_1", "nuts:1"}));
    EXPECT_EQ(Heard(EventName::MiniGame::OnGetMaxCount), 1);
}

TEST_F(MiniGameTest, OvershootingTheAmountKeepsTheNutsButNeverTakesTheMissingOnesBelowZero) {
    auto* run = Enter();
    // Leaves exactly 2 missing nuts, to match the counter of 38 out of 40 set next.
    User::SubAsset(AssetKind::MissingGoldNut, Asset(AssetKind::MissingGoldNut) - 2, Contents::MiniGame);
    RuntimeDataManager::In()->miniGameGoldNut = 38;
    const int owned = Asset(AssetKind::GoldNut);
    // Five nuts on 38 give 43, which is 3 above the amount. The player keeps all five, while the 2
    // missing nuts go to 0 and not to -3.
    run->TakeGoldNut(5);
    EXPECT_EQ(RuntimeDataManager::In()->miniGameGoldNut, 43);
    EXPECT_EQ(Asset(AssetKind::GoldNut), owned + 5);
    EXPECT_EQ(Asset(AssetKind::MissingGoldNut), 0);
    EXPECT_EQ(Heard(EventName::MiniGame::OnGetMaxCount), 1);
}

TEST_F(MiniGameTest, TheJunkHearsItsMessagesOnlyInTheirOwnShape) {
    (void)Enter();
    MiniRecordingJunk::calls.clear();
    using Tessary::BigNum;
    // A single number lacks the maximum, so this message must be ignored, while the next one with
    // both values is passed on as "hp:3/10".
    Tessary::GameStateManager::Send(EventName::MiniGame::OnRefreshJunkHpBar, BigNum(3));
    Tessary::GameStateManager::Send(EventName::MiniGame::OnRefreshJunkHpBar, BigNum(3), BigNum(10));
    Tessary::GameStateManager::Send(EventName::MiniGame::GenerateScraps, std::string("Scrap_1"));
    Tessary::GameStateManager::Send(EventName::MiniGame::GenerateScraps, std::vector<std::string>{"Scrap_2"});
    // A number instead of a list of keys: no destroy call, no nuts and no new junk may follow.
    Tessary::GameStateManager::Send(EventName::MiniGame::OnDestoryJunk, 3);
    Tessary::GameStateManager::Send(EventName::MiniGame::TimeOut);
    EXPECT_EQ(MiniRecordingJunk::calls, (std::vector<std::string>{"hp:3/10", "scrap:Scrap_2", "timeout"}));
}

TEST_F(MiniGameTest, WithoutItsTemplateTheRunMakesNoJunkAndStillCountsTheNuts) {
    // Must exist before Enter, because the error is logged while the run is being entered.
    platform::LogCapture log;
    (void)Enter(false);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ResourceLoad Fail! MiniDismantle"));
    // There is no junk to call, yet the nut must still be counted, since the counter belongs to
    // the run and not to the junk object.
    Destroyed();
    Tessary::GameStateManager::Send(EventName::MiniGame::TimeOut);
    EXPECT_TRUE(MiniRecordingJunk::calls.empty());
    EXPECT_EQ(RuntimeDataManager::In()->miniGameGoldNut, 1);
}

}  // namespace
