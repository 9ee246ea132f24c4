/*
 * Plays the gold rush inside a running lobby, from its entry message to the result popup. Entering
 * puts up the building, moves the camera and hides the lobby's tabs; the view then goes from Idle
 * through Timer to Start, where a battle ends by the clock or by breaking the last junk. The mode
 * lives in a UI state, a game sub-state, the building and two runtime flags, and the tests check
 * that all of these go together on every way out. A spy popup collects the results the battle asks
 * for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "events/GoldRushSubState.h"
#include "flow/AppManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/WorldHolder.h"
#include "game/lobby/LobbyRunFixture.h"
#include "kinds/AssetKind.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/AnimationClip.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Rush.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "rules/TutorialManager.h"
#include "Tessary/Config/GameConfig.h"
#include "tables/Define.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/hud/HudAnimations.h"
#include "ui/lobby/UILobbyTopView.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/rush/UIGoldRushIdle.h"
#include "ui/rush/UIGoldRushStart.h"
#include "ui/rush/UIGoldRushState.h"
#include "ui/rush/UIGoldRushTimer.h"
#include "ui/rush/UIGoldRushView.h"
#include "ui/rush/UIPopGoldRushResultParam.h"
#include "ui/tabs/UITabView.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/PlayInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/CameraManager.h"
#include "world/GoldRush.h"
#include "world/GoldRushJunk.h"
#include "world/UnitManager.h"

namespace {

using State = UI::UIGoldRushView::State;

// The results the battle screen asked for, in order: level and hammers.
struct ResultAsked {
    int curLv;
    int goldHammer;
};
// The popup table creates the spy itself, so a test has no instance to ask and the results are
// kept in this shared list. It outlives a test, which is why SetUp clears it.
std::vector<ResultAsked>& Results() {
    static std::vector<ResultAsked> asked;
    return asked;
}

// Stands in for the result popup: remembers what it was opened with.
class ResultSpyPopup : public Tessary::BaseUISubState {
public:
    // The base call comes first because the cast reads the inherited StateParams, not the
    // argument.
    void SetParams(Tessary::IEventParamPtr stateParams) override {
        BaseUISubState::SetParams(stateParams);
        UIPopGoldRushResultParam* param = nullptr;
        if (Tessary::TryCast(StateParams, param) && param != nullptr) {
            // Written into the sender's own parameter object, so whoever opened the popup can see
            // that it was opened.
            param->isOpened = true;
            Results().push_back({param->curLv, param->goldHammer});
        }
    }
};

// A new player's lobby (seat 2 owned, empty) with the gold rush entered through its message.
class GoldRushModeTest : public lobbytest::LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        Results().clear();
        // Registering under the popup's name makes the battle open the spy instead of the real
        // result screen; the card purchase is replaced by a plain test popup in the same way.
        UIPopupTable::Register<ResultSpyPopup>("UIPopGoldRushResultState");
        UIPopupTable::Register<lobbytest::TestPopup>("UIPopPurchaseRushCardState");
    }

    static UserData::RushInfo& Seats() { return *User::data()->rushInfo(); }
    static void Cards(int n) { User::data()->asset()->Set(AssetKind::RushCard, n); }
    static int Cards() { return static_cast<int>(User::data()->asset()->Get(AssetKind::RushCard)); }
    static RuntimeDataManager* Runtime() { return RuntimeDataManager::In(); }
    static void FillSeats() { Seats().SetManager(RushType::GoldRush, 2, "Managers_1"); }

    // The message only asks for the mode; the three frames give the states, the building and the
    // view time to come up.
    void Enter() {
        Tessary::EventStateManager::Send(EventName::World::OnMoveRush, UIPopupTable::Find("UIGoldRushState"));
        Frames(3);
    }
    void Exit() {
        Tessary::EventStateManager::Send(EventName::World::OnExitRush, UIPopupTable::Find("UIGoldRushState"));
        Frames(3);
    }
    static UI::UIGoldRushState* Mode() { return UI()->GetSubState<UI::UIGoldRushState>(); }
    // Null outside the mode. Idle(), Timer() and Battle() read through it without a check, so they
    // may be called only while the mode is on.
    static UI::UIGoldRushView* View() { return Mode() != nullptr ? Mode()->view.get() : nullptr; }
    static UI::UIGoldRushIdle* Idle() { return dynamic_cast<UI::UIGoldRushIdle*>(View()->slots.at(State::Idle).get()); }
    static UI::UIGoldRushTimer* Timer() {
        return dynamic_cast<UI::UIGoldRushTimer*>(View()->slots.at(State::Timer).get());
    }
    static UI::UIGoldRushStart* Battle() {
        return dynamic_cast<UI::UIGoldRushStart*>(View()->slots.at(State::Start).get());
    }
    // Null when no rush building stands.
    static GoldRush* Building() { return dynamic_cast<GoldRush*>(UnitManager::In()->rush().get()); }
    static TopBarType TopBar() { return UIManager::Instance()->UILobbyTopView()->topBarChanger.current(); }
    static bool TopBarShown() { return testsupport::ScreenProbe("UIRootLobby/Canvas/UILobbyTopView/Bar").Shown(); }
    static float TabAlpha() {
        const UITabView* tab = UIManager::Instance()->GetRootLobby()->tabViews[2].get();
        return platform::CanvasGroup::AlphaOf(*tab->gameObject());
    }
    static bool BackKeyLocked() { return Screen_()->IsGloablLockBackKey; }
    static Tessary::BaseUIState* Screen_() { return UI()->GetCurState(); }

    // The start with every seat filled, through the countdown into the battle; without a manager nothing but the
    // test hits the junk.
    void StartBattle(bool seated = true) {
        if (seated) FillSeats();
        Cards(1);
        Enter();
        if (seated) {
            Idle()->OnClickStartBtn();
            ASSERT_EQ(Cards(), 0) << "the card is spent at once";
        } else {
            Tessary::EventStateManager::Send(EventName::Rush::OnStartGoldRushTimer);
        }
        Seconds(4.2);
        ASSERT_EQ(View()->state, State::Start);
    }
    // The junk standing now destroyed by one tap of its whole hit points.
    void DestroyJunk() {
        GoldRush* rush = Building();
        // Fetched anew on each call, because a destroyed junk is replaced by the next level's one
        // and an older pointer no longer means the junk that stands.
        GoldRushJunk* junk = rush->Model()->junk();
        ASSERT_NE(junk, nullptr);
        // The damage equals the hit points left, so one hit is enough whatever the level or
        // earlier damage.
        junk->OnDamaged(rush, junk->Model().curHp(), junk->position(), DamageType::Click, 0.0f);
    }
};

TEST_F(GoldRushModeTest, EnteringStandsTheBuildingAtTheRushHolderAndLeavingPutsTheLobbyBack) {
    Enter();
    ASSERT_NE(View(), nullptr);
    EXPECT_NE(Tessary::GameStateManager::Instance()->GetSubState<SubState::GoldRushSubState>(), nullptr);
    EXPECT_TRUE(Runtime()->isEnterRush);
    const platform::Vector3 holder = WorldHolder::In()->rush->position();
    ASSERT_NE(Building(), nullptr);
    // The building and the camera have to meet at the same holder, otherwise the rush would stand
    // out of the picture.
    EXPECT_EQ(Building()->position(), holder);
    EXPECT_EQ(CameraManager::In()->transform()->position(), holder);
    EXPECT_EQ(TopBar(), TopBarType::Rush);
    EXPECT_TRUE(TopBarShown());
    EXPECT_EQ(TabAlpha(), 0.0f) << "the lobby's tab screens stay behind";
    EXPECT_EQ(View()->state, State::Idle);
    EXPECT_TRUE(testsupport::ScreenProbe::Of(*View()->gameObject()).object()->activeInHierarchy());
    const std::string root = testsupport::ScreenProbe::Of(*View()->gameObject()).path();
    EXPECT_TRUE(testsupport::ScreenProbe(root + "/Idle/Bottom/BtnExit").Shown());
    EXPECT_EQ(Idle()->txtRank->text(), "Level " + std::to_string(Seats().GetHightLv(RushType::GoldRush)));

    // Leaving has to undo each change made on entry: both states, the flag, the building, the
    // camera's place, the top bar and the tabs' alpha.
    Exit();
    EXPECT_EQ(Mode(), nullptr);
    EXPECT_EQ(Tessary::GameStateManager::Instance()->GetSubState<SubState::GoldRushSubState>(), nullptr);
    EXPECT_FALSE(Runtime()->isEnterRush);
    EXPECT_EQ(UnitManager::In()->rush().get(), nullptr);
    EXPECT_EQ(CameraManager::In()->transform()->position(), platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(TopBar(), TopBarType::MainLobby);
    EXPECT_EQ(TabAlpha(), 1.0f);
}

TEST_F(GoldRushModeTest, TheStartAsksForACardThenForTheEmptySeatThenCountsThreeTwoOneStart) {
    Cards(0);
    Enter();
    // With no card the button opens the purchase popup and the view stays on Idle.
    Idle()->OnClickStartBtn();
    EXPECT_EQ(View()->state, State::Idle);
    EXPECT_NE(dynamic_cast<lobbytest::TestPopup*>(Screen_()->CurPopup), nullptr) << "the card purchase";
    // The popup has to go before the next press, as the checks below read whichever popup is
    // current.
    Screen_()->RemoveAllPopup();
    Frames(1);

    // Seat 2 is owned and empty: the question first; declining leaves everything as it was, confirming starts.
    Cards(1);
    // Presses start and returns the question about the empty seat, or null if another popup or
    // none came up.
    const auto ask = [] {
        Idle()->OnClickStartBtn();
        return dynamic_cast<UI::UIPopConfirmYesOrNoState*>(Screen_()->CurPopup);
    };
    auto* declined = ask();
    ASSERT_NE(declined, nullptr);
    declined->View()->OnBtnCancel();
    Frames(1);
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(View()->state, State::Idle);
    auto* confirmed = ask();
    ASSERT_NE(confirmed, nullptr);
    confirmed->View()->OnBtnConfirm();
    // The card is gone as soon as the question is confirmed, before the countdown has run a frame;
    // declining above left it in place.
    EXPECT_EQ(Cards(), 0);
    ASSERT_EQ(View()->state, State::Timer);
    EXPECT_TRUE(BackKeyLocked());
    std::vector<std::string> shown;
    // The text is read before each frame is stepped, so the first "3" is not lost, and a text is
    // added only when it differs from the last one. The limit of 300 frames keeps a stuck
    // countdown from hanging the test.
    for (int i = 0; i < 300 && View()->state == State::Timer; ++i) {
        const std::string text = Timer()->txtCount->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "START!"}));
    EXPECT_EQ(View()->state, State::Start);
    EXPECT_TRUE(Runtime()->startGoldRush);
    EXPECT_FALSE(TopBarShown());
    EXPECT_FALSE(testsupport::ScreenProbe(testsupport::ScreenProbe::Of(*View()->gameObject()).path() +
                                          "/Idle/Bottom/BtnExit")
                     .Shown())
        << "no way out during the battle";
}

TEST_F(GoldRushModeTest, TheCountdownClipCallsItsSoundAndItsEnd) {
    const auto* asset = platform::Resources::Load<platform::TextAsset>("GoldRushAnimations");
    ASSERT_NE(asset, nullptr);
    const auto clip = HudAnimations::ClipFrom(asset->text(), UI::UIGoldRushTimer::CLIP);
    ASSERT_NE(clip, nullptr);
    std::vector<std::string> events;
    // Starts at a value no event time can equal, so a clip without AnimComplete fails the length
    // check too.
    float end = -1.0f;
    for (const auto& e : clip->events()) {
        events.push_back(e.functionName);
        if (e.functionName == "AnimComplete") end = e.time;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"OnPlaySound", "AnimComplete"}));
    // An earlier event would cut the last part of each count, and one beyond the clip's length
    // would not be reached in a single pass.
    EXPECT_FLOAT_EQ(end, clip->length()) << "the count moves on at the clip's end";
}

TEST_F(GoldRushModeTest, ABattleEndsOnceByTheClockAtTheLevelFought) {
    StartBattle();
    // The battle lasts about 30 seconds: after 29 the bar still has time left and no result is
    // asked for, and 1.5 seconds more bring exactly one.
    Seconds(29.0);
    EXPECT_TRUE(Results().empty());
    EXPECT_GT(Battle()->time->value(), 0.0f);
    Seconds(1.5);
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(Results()[0].curLv, 1);
    EXPECT_FALSE(Runtime()->startGoldRush);
    // A last level reported after the clock ran out pays nothing more.
    Tessary::UIStateManager::Send(EventName::Rush::ReachMaxJunkLevel);
    Seconds(2.0);
    EXPECT_EQ(Results().size(), 1u);
}

TEST_F(GoldRushModeTest, ABattleThatBreaksTheLastLevelReportsTheLevelBeforeIt) {
    StartBattle();
    // Levels are shown from 1 and the last one fought is MaxLevel() - 1. If MaxLevel() were 5, the
    // loop would break levels 1 to 3 while the label goes to 4, and the hit after it would break
    // level 4 and end the battle with curLv 4.
    const int last = GoldRush::MaxLevel() - 1;
    for (int level = 1; level < last; ++level) {
        DestroyJunk();
        EXPECT_EQ(Battle()->txtLv->text(), "Level " + std::to_string(level + 1));
    }
    ASSERT_TRUE(Results().empty());
    DestroyJunk();
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(Results()[0].curLv, last);
    EXPECT_EQ(Results()[0].goldHammer, Runtime()->goldRushHammer);
    // Longer than the whole 30-second battle, so a clock left running would have asked for a
    // second result.
    Seconds(31.0);
    EXPECT_EQ(Results().size(), 1u) << "the clock stopped with the battle";
}

TEST_F(GoldRushModeTest, TheBarDropsOnHitsAndShowsTheNextLevelFullInItsColours) {
    // Started without a manager, since his hits would change the hit points between the checks.
    StartBattle(false);
    UI::UIGoldRushStart* bar = Battle();
    const auto colours = bar->HpColor;
    ASSERT_EQ(colours.size(), 3u);
    const auto frontColour = [&] { return bar->imgFrontGauge->color(); };
    const auto backColour = [&] { return bar->imgBackGauge->color(); };
    // The first level paints the front layer with colour 0 and the layer behind it with colour 1,
    // which is the colour the next level will have in front.
    EXPECT_EQ(frontColour(), colours[0]);
    EXPECT_EQ(backColour(), colours[1]);

    // Half the hit points: both layers go to a half over a second, the middle one trailing.
    GoldRush* rush = Building();
    GoldRushJunk* junk = rush->Model()->junk();
    const Tessary::BigNum half = junk->Model().maxHp() / Tessary::BigNum(2);
    junk->OnDamaged(rush, half, junk->position(), DamageType::Click, 0.0f);
    Seconds(0.5);
    // Halfway through the drop the front layer has to be lower than the middle one; that gap is
    // what shows the player the size of the hit.
    EXPECT_LT(bar->front->value(), bar->middle->value());
    Seconds(0.6);
    // After 1.1 seconds the one-second drop is over and both layers rest at half, within 0.01.
    EXPECT_NEAR(bar->front->value(), 0.5f, 0.01f);
    EXPECT_NEAR(bar->middle->value(), 0.5f, 0.01f);

    // The destroying hit: within the same delivery the next junk shows its full bar in the next level's colours.
    DestroyJunk();
    // No frame is stepped after the hit, so the refill happens within the call; the full values
    // must not arrive by way of a slow drop or rise.
    EXPECT_EQ(bar->front->value(), 1.0f);
    EXPECT_EQ(bar->middle->value(), 1.0f);
    EXPECT_EQ(frontColour(), colours[1]);
    EXPECT_EQ(backColour(), colours[2]);
    // Read through the model again, because the junk taken earlier in this test is the one just
    // destroyed.
    EXPECT_EQ(bar->txtJunkHPBar->text(), rush->Model()->junk()->Model().maxHp().ToString() + " / " +
                                             rush->Model()->junk()->Model().maxHp().ToString());

    // Three colours go round: the front layer takes level % 3 and the back one (level + 1) % 3.
    // Level 3 therefore wraps to colours 0 and 1, the same pair as level 0. ChangeGaugeColor
    // counts from 0, while the label on the screen counts from 1.
    const int fronts[] = {0, 1, 2, 0};
    const int backs[] = {1, 2, 0, 1};
    for (int level = 0; level < 4; ++level) {
        bar->ChangeGaugeColor(level);
        EXPECT_EQ(frontColour(), colours[static_cast<size_t>(fronts[level])]) << level;
        EXPECT_EQ(backColour(), colours[static_cast<size_t>(backs[level])]) << level;
    }
}

TEST_F(GoldRushModeTest, LeavingMidBattleEndsItAndGivesTheLobbyItsTopBarAndBackKey) {
    StartBattle();
    ASSERT_TRUE(BackKeyLocked());
    ASSERT_FALSE(TopBarShown());
    // Fetched before leaving, because Battle() goes through the view, which is gone once the mode
    // has ended.
    UI::UIGoldRushStart* bar = Battle();
    Exit();
    EXPECT_FALSE(Runtime()->startGoldRush);
    EXPECT_FALSE(Runtime()->isEnterRush);
    EXPECT_FALSE(BackKeyLocked());
    EXPECT_TRUE(TopBarShown());
    EXPECT_FALSE(bar->hpDrop.IsActive()) << "the battle screen's exit ran";
    // Leaving is not an ending of the battle: no result popup is asked for.
    EXPECT_TRUE(Results().empty());
    EXPECT_EQ(UnitManager::In()->rush().get(), nullptr);
}

TEST_F(GoldRushModeTest, LeavingTheWorldTakesTheModeWithIt) {
    StartBattle();
    // The lobby's world is removed without the exit message. The UI state and the battle flag must
    // be gone before another frame runs, while the game sub-state and the entry flag are checked
    // two frames later.
    Tessary::GameStateManager::Instance()->RemoveSubStateImmediately<WorldState>();
    EXPECT_EQ(Mode(), nullptr);
    EXPECT_FALSE(Runtime()->startGoldRush);
    Frames(2);
    EXPECT_EQ(Tessary::GameStateManager::Instance()->GetSubState<SubState::GoldRushSubState>(), nullptr);
    EXPECT_FALSE(Runtime()->isEnterRush);
}

TEST_F(GoldRushModeTest, ASceneChangeMidBattleEndsTheModeAndTheNextLobbyStartsWithoutIt) {
    StartBattle();
    GameSceneManager::Instance()->ChangeScene<LobbyReadyState>();
    // The old lobby has to be left first. Without this wait its world, still running, could meet
    // the next condition at once and the checks would look at the old scene.
    ASSERT_TRUE(run.RunUntil([] { return !Tessary::GameStateManager::Instance()->IsState<LobbyRunState>(); }));
    ASSERT_TRUE(run.RunUntil([] {
        const WorldState* world = Tessary::GameStateManager::Instance()->GetSubState<WorldState>();
        return world != nullptr && world->state == WorldStateBase::State::run;
    }));
    EXPECT_EQ(Mode(), nullptr);
    EXPECT_EQ(Tessary::GameStateManager::Instance()->GetSubState<SubState::GoldRushSubState>(), nullptr);
    EXPECT_FALSE(Runtime()->isEnterRush);
    EXPECT_FALSE(Runtime()->startGoldRush);
    EXPECT_TRUE(Results().empty());
    EXPECT_EQ(UnitManager::In()->rush().get(), nullptr);
    // Entering a second time shows that nothing of the broken-off battle stays behind: the view
    // opens on Idle, not in the countdown or the battle.
    Enter();
    ASSERT_NE(View(), nullptr) << "the new lobby enters it again";
    EXPECT_EQ(View()->state, State::Idle);
    EXPECT_EQ(Count("Exception"), 0) << Said();
}

TEST_F(GoldRushModeTest, TheFirstEntryStartsTheGoldRushTutorial) {
    // Tutorials have to be on for this test, and the assertion after it makes sure that this
    // really is the player's first entry.
    GameConfig::Instance()->SkipTutorial = false;
    ASSERT_FALSE(User::data()->playInfo()->IsPlayedTutorial(TutorialManager::GOLD_RUSH_TUTORIAL));
    Enter();
    // The run's list already holds a tutorial that has only started, so none of its pages has to
    // be completed here.
    EXPECT_TRUE(TutorialManager::In()->IsRuntimePlayed(TutorialManager::GOLD_RUSH_TUTORIAL));
    // Its last step taps the start button, not the lobby's gold-rush shortcut faded out behind the rush.
    const FocusObject* start = FocusObjectManager::FindFocusObject(FocusObjectType::UIRush);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->gameObject()->name(), "BtnStart");
    EXPECT_TRUE(start->gameObject()->activeInHierarchy());
}

TEST_F(GoldRushModeTest, AChangedLanguageRedrawsTheCurrentScreen) {
    Enter();
    // The language is saved first and then announced, and the rank text is checked without a frame
    // in between, so the redraw happens while the message is delivered.
    AppManager::SaveLanguage(platform::SystemLanguage::Korean);
    Tessary::UIStateManager::Send(EventName::UI::OnClickChangeLanguage, platform::SystemLanguage::Korean);
    // rfind with position 0 can match only at the very start, so this is a prefix test; the level
    // number after it is left open.
    EXPECT_EQ(Idle()->txtRank->text().rfind("레벨 ", 0), 0u) << Idle()->txtRank->text();
    // Sets the saved language back to English, because the other tests here expect English texts
    // such as "Level 1".
    AppManager::SaveLanguage(platform::SystemLanguage::English);
}

}  // namespace
