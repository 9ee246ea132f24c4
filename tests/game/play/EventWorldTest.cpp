/*
 * Runs the event world's game state against fakes and checks its life from entry to exit, together
 * with the sounds it restores. Entering EventRunState creates the world data when needed and
 * brings in a group of sub states, of which EventWorldState loads the world and then reaches its
 * run state. The fakes write their calls into one shared journal, so the order between neighbours
 * can be compared by position. The offline popup hands its close callback to the test, which
 * decides when the flow goes on. Tests step frames by hand, so nothing advances between two
 * checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFakes.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Sound/SoundPlayer.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/EventRunState.h"
#include "modes/EventWorldState.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPachinkoPlayData.h"
#include "flow/SoundManager.h"
#include "modes/WorldView.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "rules/AlarmState.h"
#include "rules/BurningState.h"
#include "rules/ManagerTalkState.h"
#include "rules/Timer.h"
#include "support/FakeProgressNeighbours.h"
#include "support/TempHome.h"
#include "tables/TableNeighbours.h"
#include "ui/lobby/UIManager.h"
#include "userdata/User.h"
#include "userdata/Pass.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

class Pachinko : public IPachinkoPlayData {
public:
    void Init() override { playing = false; }
    // Answers from the field, which the test flips through its own shared pointer to choose which
    // sound must come back.
    bool isPlaying() const override { return playing; }
    bool playing = false;
};

class EventWorldTest : public testsupport::ProgressTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    // The clock and event terms are set before the pass is read, and the neighbours are registered
    // before any state is entered, because the states look them up on entry. The opening screen
    // comes last, so a UI state is already there when the game state starts.
    void SetUp() override {
        ProgressTest::SetUp();
        // An event that opened now and stays open through the test: the play timer reads the pass clock.
        tables->baseTs = Now();
        tables->eventTerms = {{100000, 100}, {100000, 100}, {100000, 100}};
        // The lobby has read the pass clock before any event world is entered; a first reading settles it.
        (void)core().pass()->eventPass.GetState();
        platform::Resources::Reset();
        platform::AudioSystem::SetBackend(&backend);
        TableNeighbours::Register();
        fakes.Register();
        FlowNeighbours::pachinkoPlayData(pachinko);
        platform::GameObject* ui = platform::GameObject::Create("UIManager");
        // The lock object is given to the UIManager by hand, since no scene or prefab sets its
        // references here.
        ui->AddComponent<UIManager>()->ScreenLock =
            platform::WeakRef<platform::GameObject>(platform::GameObject::Create("Lock"));
        (void)Place<WorldView>("World");
        auto* root = platform::GameObject::Create("SoundManager");
        // The player is created as a child of the sound root before SoundManager is added and
        // initialized. The checks read the music and the mixers through the manager's reference to
        // it.
        platform::GameObject::Create("SoundPlayer", root->transform())->AddComponent<Tessary::SoundPlayer>();
        sound = root->AddComponent<SoundManager>();
        sound->Initialize();
        (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<playtest::OpeningScreen>();
    }
    void TearDown() override {
        // The backend is a member of this fixture, so the audio system has to drop its pointer
        // before the fixture is destroyed.
        platform::AudioSystem::SetBackend(nullptr);
        ProgressTest::TearDown();
        platform::Resources::Reset();
    }

    // Gives up after 600 frames, which is 10 seconds of game time, so a condition that never holds
    // fails the test instead of hanging it. The condition is asked once more for the result, so it
    // must not change anything.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 600 && !condition(); ++i) engine->StepFrame(FRAME);
        return condition();
    }
    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static EventWorldState* World() { return Game()->GetSubState<EventWorldState>(); }
    // The sub state is absent before entry and after exit, so the null check lets this serve as a
    // wait condition at any time.
    static bool Running() { return World() != nullptr && World()->state == EventWorldState::State::run; }
    std::string Snapshot(const char* mixer) const {
        return sound->soundPlayer->GetMixer(mixer).mixer()->currentSnapshot();
    }

    testsupport::TempHome home;
    platform::RecordingAudioBackend backend;
    playtest::PlayFakes fakes;
    // Shared with the registry, so a test can change the flag after SetUp has handed the object
    // over.
    std::shared_ptr<Pachinko> pachinko = std::make_shared<Pachinko>();
    SoundManager* sound = nullptr;
};

TEST_F(EventWorldTest, TheFirstEntryCreatesTheEventWorldOnceAndItsStatesEnterAndLeaveInOrder) {
    ASSERT_TRUE(User::data()->world()->IsFirst(WorldType::GoldMine));
    (void)Game()->SetNextStateImmediately<EventRunState>();
    // Checked before any frame has run: the world's key is made during the entry itself, so the
    // sub states can already use it.
    EXPECT_EQ(User::data()->world()->GetWorldKey(WorldType::GoldMine), "World_1000_1");
    engine->StepFrame(FRAME);
    std::vector<platform::Type> types;
    for (const auto* state : Game()->SubFSM->CurrentStates) types.push_back(platform::Type::OfObject(*state));
    // The whole list is compared, so a missing, extra or misplaced sub state fails. The order
    // matters because the leaving order is checked below.
    EXPECT_EQ(types, (std::vector<platform::Type>{
                         platform::Type::Of<SubState::Timer>(), platform::Type::Of<EventWorldState>(),
                         platform::Type::Of<SubState::ManagerTalkState>(), platform::Type::Of<SubState::BurningState>(),
                         platform::Type::Of<SubState::AlarmState>()}));
    EXPECT_EQ(Game()->GetSubState<SubState::Timer>()->worldType, WorldType::GoldMine);
    EXPECT_EQ(World()->worldKey(), "World_1000_1");
    ASSERT_TRUE(RunUntil(&Running));
    EXPECT_FALSE(User::data()->world()->IsNewWorld("World_1000_1"));

    // The timer leaves before the world; the others after it.
    bool timerGone = false;
    bool alarmsThere = false;
    // The hook runs in the middle of the exit, when the units leave, and notes which sub states
    // are still there. After the transition they are all gone and the order could no longer be
    // seen.
    fakes.units->onExit = [&] {
        timerGone = Game()->GetSubState<SubState::Timer>() == nullptr;
        alarmsThere = Game()->GetSubState<SubState::AlarmState>() != nullptr;
    };
    (void)Game()->SetNextStateImmediately<Tessary::BaseGameState>();
    EXPECT_TRUE(timerGone);
    EXPECT_TRUE(alarmsThere);
    EXPECT_TRUE(Game()->SubFSM->CurrentStates.empty());

    // A second visit finds the world and makes no new one.
    (void)Game()->SetNextStateImmediately<EventRunState>();
    EXPECT_FALSE(User::data()->world()->IsNewWorld("World_1000_1"));
}

TEST_F(EventWorldTest, TheEventWorldRunsBeforeItsOfflinePopupWhichANewWorldGetsToo) {
    // Must be set before the entry, since the flow decides about the popup on its way. The world
    // is brand new here, and the popup is still expected.
    fakes.offline->rcvable = true;
    (void)Game()->SetNextStateImmediately<EventRunState>();
    ASSERT_TRUE(RunUntil([this] { return !fakes.offline->closes.empty(); }));
    EXPECT_TRUE(Running());
    EXPECT_EQ(sound->soundPlayer->playingBgmId(), "Sound_BGM_GoldMine");
    const auto& j = *fakes.journal;
    // At gives the position of a line in the journal, so a smaller number means an earlier call:
    // factory, then background, then units.
    EXPECT_LT(j.At("fac:enter"), j.At("bg:enter:1"));
    EXPECT_LT(j.At("bg:enter:1"), j.At("units:enter"));
    EXPECT_LT(j.At("unlock:displayed"), j.At("offline:pop:World_1000_1"));
    // No map, rewards, review or package in an event world.
    EXPECT_TRUE(playtest::OpeningScreen::opened.empty());
    EXPECT_FALSE(j.Has("tutorial:worldEnter"));
    // Calls the popup's own close callback. The tutorial line is absent just before it and must
    // appear after it, so the flow really waits for the popup.
    fakes.offline->closes.front()();
    ASSERT_TRUE(RunUntil([&j] { return j.Has("tutorial:worldEnter"); }));

    // Empties the journal so that the two exit lines below come from this exit and from nothing
    // before it.
    fakes.journal->lines.clear();
    (void)Game()->SetNextStateImmediately<Tessary::BaseGameState>();
    EXPECT_LT(j.At("bg:exit"), j.At("fac:exit"));
}

TEST_F(EventWorldTest, TheEventWorldRunsAQuarterSecondBeforeItsOfflinePopupAndSkipsTheMainWorldsCatchUp) {
    fakes.offline->rcvable = true;
    (void)Game()->SetNextStateImmediately<EventRunState>();
    ASSERT_TRUE(RunUntil([] { return Running(); }));
    int frames = 0;
    // Counts the frames between running and the popup. A quarter second at 60 frames a second is
    // 15 frames, and 14 to 17 leaves room for the frame on which each side is noticed. The limit
    // of 60 ends the loop if no popup comes.
    for (; fakes.offline->closes.empty() && frames < 60; ++frames) engine->StepFrame(FRAME);
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17);

    // Once the popup closes, the tutorial starts on the next frame, unawaited; no catch-up of passed worlds.
    fakes.offline->closes.front()();
    engine->StepFrame(FRAME);
    const auto& j = *fakes.journal;
    EXPECT_TRUE(j.Has("tutorial:worldEnter"));
    for (const std::string& line : j.lines) {
        // A search with rfind from position 0 can match only at the start, so a result of 0 means
        // that the line begins with this prefix.
        EXPECT_NE(line.rfind("tutorial:skipPassed:", 0), 0u) << line;
        EXPECT_NE(line.rfind("unlock:allPassed:", 0), 0u) << line;
        EXPECT_NE(line, "tutorial:eventOpen");
    }
}

TEST_F(EventWorldTest, ClosingThePachinkoBoardRestoresThePachinkoOrTheWorldSound) {
    (void)Game()->SetNextStateImmediately<EventRunState>();
    ASSERT_TRUE(RunUntil(&Running));
    struct Case {
        bool playing;
        const char* message;
        const char* snapshot;
        const char* music;
    };
    // The playing flag picks the sound and not the message: closing the board during play returns
    // to the pachinko sound, and without play to the world's. Closing a story during play gives
    // the same result as the first row.
    for (const Case& c : {Case{true, EventName::Sound::OnClosePachinko, "Pachinko", "Sound_BGM_Pachinko"},
                          Case{false, EventName::Sound::OnClosePachinko, "World", "Sound_BGM_GoldMine"},
                          Case{true, EventName::Sound::OnCloseStory, "Pachinko", "Sound_BGM_Pachinko"}}) {
        SCOPED_TRACE(c.snapshot);
        // Both mixers are moved to Story first, so the expected snapshot cannot be one left over
        // from the previous row.
        sound->SetSnapShot("Bgm", "Story");
        sound->SetSnapShot("Sfx", "Story");
        pachinko->playing = c.playing;
        Tessary::GameStateManager::Send(c.message);
        EXPECT_EQ(Snapshot("Bgm"), c.snapshot);
        EXPECT_EQ(Snapshot("Sfx"), c.snapshot);
        EXPECT_EQ(sound->soundPlayer->playingBgmId(), c.music);
    }
}

}  // namespace
