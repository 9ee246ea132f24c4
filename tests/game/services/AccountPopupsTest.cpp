/*
 * Drives the lobby's popups through the running game. A test sends an event name to the UI state
 * manager or presses a button on a view, steps the engine so that the popup state machine can act,
 * and then reads the view's widgets and the player's stored data. The fixture brings the program
 * as far as the running main world first, because the popups hang from the current screen. The
 * player's data, the sound manager and the push manager are reached through global access points,
 * so a test that depends on a stored value sets it before it opens the popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/AppManager.h"
#include "flow/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/render/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/InputField.h"
#include "modes/GameManager.h"
#include "flow/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "kinds/Contents.h"
#include "services/GlobalData.h"
#include "ui/lobby/UICloudData.h"
#include "tables/Managers.h"
#include "ui/text/TMPText.h"
#include "userdata/Asset.h"
#include "Tessary/Sound/SoundPlayer.h"
#include "services/LocalPushManager.h"
#include "ui/lobby/UIGameServiceAuth.h"
#include "ui/lobby/UIPopEnterCouponState.h"
#include "ui/lobby/UIPopReviewParam.h"
#include "ui/lobby/UIPopReviewState.h"
#include "ui/lobby/UIPopSelectLanguageState.h"
#include "ui/lobby/UIPopSettingState.h"
#include "ui/lobby/UIPopUserInfoState.h"
#include "ui/lobby/UISlotSelectLanguage.h"
#include "ui/lobby/UISlotUserBadge.h"
#include "support/ProgramRun.h"
#include "tables/Badge.h"
#include "ui/button/UISettingToggleColor.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

namespace {

// The length of one step in seconds. The step counts in the review test are worked out from it: 15
// steps are half a second, so another value here means counting those loops again.
constexpr double FRAME = 1.0 / 30.0;

// Gives null in three cases: no current screen, no popup on it, or a popup of another type, since
// dynamic_cast passes a null pointer through and answers null for a mismatch. A null result
// therefore shows that T is not on top, not that every popup is closed.
template <class T>
T* Top() {
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    return screen != nullptr ? dynamic_cast<T*>(screen->CurPopup) : nullptr;
}

// A missing screen or popup machine counts as zero popups. The cast to int lets callers keep the
// number and compare it with a later one.
int PopupCount() {
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    return screen != nullptr && screen->PopupFSM ? static_cast<int>(screen->PopupFSM->CurrentStates.size()) : 0;
}

// The game in the running main world of the lobby.
class AccountPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.Launch();
        // Pages the game opens are noted, not opened.
        platform::Application::SetOpener([this](const std::vector<std::string>& arguments) {
            // One entry is kept for each opening, so the size of the list tells how many pages the
            // game tried to open.
            opened.push_back(arguments.back());
            return true;
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may take the
        // lobby's screen for granted.
        ASSERT_TRUE(run.ReachRunningWorld());
    }
    // Sending only asks for the popup; the step lets the state machine enter it before the top is
    // read. The return type is deduced from the state's View(), so a caller names the state alone.
    // The result is null when TState did not come out on top, which is why callers assert it
    // before touching the view.
    template <class TState>
    auto* Open(const char* msg) {
        Tessary::UIStateManager::Send(msg);
        run.Step();
        TState* state = Top<TState>();
        return state != nullptr ? state->View() : nullptr;
    }

    testsupport::ProgramRun run{FRAME};
    std::vector<std::string> opened;
};

TEST_F(AccountPopupsTest, TheSettingsShowTheStoredSwitchesAndOpenOnceInTheLobby) {
    GlobalData::IsServiceLogin(false);
    // Starts from a known false, so that the single press below has to end at true.
    User::data()->userConfig()->manTalk = false;
    UIPopSettingView* view = Open<UIPopSettingState>(EventName::UI::OpenUIPopSetting);
    ASSERT_NE(view, nullptr);
    const int open = PopupCount();
    // Asks for the settings while they already stand. The count is compared with the one taken
    // before and not with a fixed number, so the check holds whatever else is open.
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopSetting);
    run.Step();
    EXPECT_EQ(PopupCount(), open);

    EXPECT_EQ(view->txtVersion->text(), "Version : " + std::string(platform::Application::version()));
    EXPECT_EQ(view->txtLang->text(), "English");
    EXPECT_FALSE(view->objPurchaseRestoreButton->activeSelf());
    EXPECT_TRUE(view->objCoupon->activeSelf());
    // The sign-in switch shows the stored choice, whatever the services say.
    EXPECT_FALSE(view->gameService->toggleIsLogOn->_toggle);
    EXPECT_TRUE(view->gameService->toggleStoreSwitch->_toggle);

    // The game's sound is held down while the settings stand.
    platform::AudioMixer* master = SoundManager::Instance()->soundPlayer->GetMixer("Master").mixer();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->currentSnapshot(), "Paused");

    view->OnToggleManTalk();
    EXPECT_TRUE(User::data()->userConfig()->manTalk);
    // Off, refresh, on: the refresh between the two presses shows that redrawing the view keeps
    // the pressed state and does not put the switch back.
    view->OnBtBgm();
    EXPECT_FALSE(view->togglerBgm->_toggle);
    view->OnRefresh();
    EXPECT_FALSE(view->togglerBgm->_toggle);
    view->OnBtBgm();
    EXPECT_TRUE(view->togglerBgm->_toggle);

    // Sign-in is not available on a desktop: the press answers at once and the switch stays off.
    view->gameService->OnBtnGameService();
    EXPECT_FALSE(view->gameService->toggleIsLogOn->_toggle);
    // Closing the popup is what releases the sound. The mixer pointer taken above is still used
    // here, so both snapshots are read from the same mixer.
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    run.Step();
    EXPECT_EQ(master->currentSnapshot(), "Unpaused");
}

TEST_F(AccountPopupsTest, ACloudPanelCountsTheMainWorldManagersOwnedAgainstTheTable) {
    const std::vector<std::string>& keys = Tables::Managers::GetManagers(WorldType::Main);
    // The loop below reads keys[0] to keys[11], so a shorter table must stop the test here.
    ASSERT_GE(keys.size(), 12u);
    // Twelve different keys make twelve managers owned. With a table of 20 keys the panel would
    // read "12/20"; the 12 also rests on the player owning no other manager of the main world
    // beforehand.
    for (size_t i = 0; i < 12; ++i) User::AddManager(keys[i], 1, Contents::Cheat);
    User::data()->asset()->gem(40);
    auto* panel = platform::GameObject::Create("Panel")->AddComponent<UICloudData>();
    const auto text = [](const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->AddComponent<platform::Label>();
        return object->AddComponent<UI::TMPText>();
    };
    UI::TMPText* count = text("Count");
    UI::TMPText* gem = text("Gem");
    // The panel is built by hand, not opened as part of a popup, so both text fields must be set
    // before OnRefresh writes to them.
    panel->txtManagerCount = count;
    panel->txtGem = gem;
    panel->OnRefresh(User::data());
    EXPECT_EQ(count->text(), "12/" + std::to_string(keys.size()));
    EXPECT_EQ(gem->text(), "40");
}

TEST_F(AccountPopupsTest, ThePushSwitchAsksOnlyWhenTurnedOnAndTheDesktopGrantsAtOnce) {
    UserData::UserConfig& config = *User::data()->userConfig();
    // The switch starts on, so the first press turns it off and the second turns it on again.
    // Neither leaves a request pending: turning off asks nothing, and the desktop's grant arrives
    // within the second press.
    config.pushNoti = true;
    UIPopSettingView* view = Open<UIPopSettingState>(EventName::UI::OpenUIPopSetting);
    ASSERT_NE(view, nullptr);
    view->OnTogglePush();
    EXPECT_FALSE(config.pushNoti);
    EXPECT_FALSE(PushNotifiaction::LocalPushManager::Instance()->everRequestNativePermission());
    view->OnTogglePush();
    EXPECT_TRUE(config.pushNoti);
    EXPECT_FALSE(PushNotifiaction::LocalPushManager::Instance()->everRequestNativePermission());
}

// A device whose system has not granted notifications yet.
class DeniedSettingView : public UIPopSettingView {
protected:
    // Answers before it returns, so the outcome of OnTogglePush can be checked on the next line
    // without a step.
    void AskPushPermission(std::function<void(bool granted)> answered) override { answered(false); }
};

TEST_F(AccountPopupsTest, WithoutPermissionThePushSwitchSendsThePlayerToTheSettingsAndTurnsOnWhenTheyReturn) {
    UserData::UserConfig& config = *User::data()->userConfig();
    config.pushNoti = false;
    UIPopSettingView* shown = Open<UIPopSettingState>(EventName::UI::OpenUIPopSetting);
    ASSERT_NE(shown, nullptr);
    // A second settings view, made outside the popup so that its press goes through the refusing
    // override. The popup opened above stays on the screen meanwhile.
    auto* view = platform::GameObject::Create("Denied")->AddComponent<DeniedSettingView>();
    view->OnTogglePush();
    EXPECT_FALSE(config.pushNoti);
    // The refusal leaves the stored choice off but raises this flag, which marks that the player
    // still wants notifications. It is down again once the choice has turned on.
    EXPECT_TRUE(PushNotifiaction::LocalPushManager::Instance()->everRequestNativePermission());
    // Back in the game the system answers granted (as the desktop's always does): the choice turns on and the
    // settings standing on the screen show it.
    run.engine->SendApplicationFocus(false);
    // Focus has to be lost before it can come back: the pair plays the player's trip to the
    // system's settings and the return.
    run.engine->SendApplicationFocus(true);
    run.Step();
    EXPECT_TRUE(config.pushNoti);
    EXPECT_FALSE(PushNotifiaction::LocalPushManager::Instance()->everRequestNativePermission());
}

TEST_F(AccountPopupsTest, TheLanguagesListInOrderAndOnlyAnotherOneChangesTheGame) {
    // Fixes the chosen language before the list is built. The presses below also rely on English
    // being the first supported language: slot 0 is pressed as the chosen one and slot 1 as a
    // different one.
    AppManager::SaveLanguage(platform::SystemLanguage::English);
    UIPopSettingView* settings = Open<UIPopSettingState>(EventName::UI::OpenUIPopSetting);
    ASSERT_NE(settings, nullptr);
    settings->OnBtnLanguage();
    // The language popup comes up during this step and takes the top, while the settings view
    // stays valid beneath it and is read again at the end.
    run.Step();
    UIPopSelectLanguageState* state = Top<UIPopSelectLanguageState>();
    ASSERT_NE(state, nullptr);
    UIPopSelectLanguageView* view = state->View();
    const std::vector<platform::SystemLanguage> languages = AppSettings::GetSupportedLanguages();
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(view->slots.size(), languages.size());
    for (size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(view->slots[i]->lang(), languages[i]);
        EXPECT_EQ(view->slots[i]->toggler->_toggle, languages[i] == platform::SystemLanguage::English);
    }

    int changes = 0;
    const auto listener = GameManager::langChannel().AddListener(ChangeLangEvent::OnChangeLang, [&] { ++changes; });
    view->slots[0]->OnClick();  // the chosen one
    run.Step();
    EXPECT_EQ(changes, 0);
    view->slots[1]->OnClick();
    run.Step();
    // The listener writes to a local variable, so it is removed before that variable can go out of
    // scope. This stands ahead of the next ASSERT, which could leave the test early.
    GameManager::langChannel().RemoveListener(listener);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AppManager::LoadLanguage(), languages[1]);
    // The slots are looked up again through the view, not through pointers kept from before the
    // change, and their number is checked before they are indexed.
    ASSERT_EQ(view->slots.size(), languages.size());
    EXPECT_TRUE(view->slots[1]->toggler->_toggle);
    EXPECT_FALSE(view->slots[0]->toggler->_toggle);
    EXPECT_EQ(settings->txtLang->text(), AppSettings::GetSupportedLanguageName(languages[1]));
}

TEST_F(AccountPopupsTest, TheProfileListsOneRowPerBadgeHoweverOftenItRefreshes) {
    UIPopUserInfoView* view = Open<UIPopUserInfoState>(EventName::UI::OpenUIPopUserInfo);
    ASSERT_NE(view, nullptr);
    view->OnRefresh();
    // A purchase is another cause for a refresh, on top of the direct call. Rows left behind by
    // either would show up in the view's list or among the holder's children, so both are compared
    // with the table.
    Tessary::UIStateManager::Send(EventName::UI::OnPurchasePackage);
    run.Step();
    const size_t badges = Tables::Badge::datas().size();
    // With an empty table the comparisons below would hold at 0 == 0 and prove nothing about the
    // rows.
    ASSERT_GT(badges, 0u);
    EXPECT_EQ(view->badges.size(), badges);
    EXPECT_EQ(view->badgeHolder->childCount(), badges);
    EXPECT_EQ(view->txtUserLv->text(), "Lv." + std::to_string(User::data()->userInfo()->lv));
    // A new player owns no badge; the rows go back to their pool with the popup.
    for (const auto& badge : view->badges) EXPECT_FALSE(badge->HasBadge());
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    run.Step();
    EXPECT_EQ(Top<UIPopUserInfoState>(), nullptr);
}

TEST_F(AccountPopupsTest, TheCouponFieldShowsWhatIsTypedInUpperCase) {
    UIPopEnterCouponView* view = Open<UIPopEnterCouponState>(EventName::UI::OpenUIPopEnterCoupon);
    ASSERT_NE(view, nullptr);
    platform::InputField* field = view->inputField.get();
    ASSERT_NE(field, nullptr);
    field->text("welcome1");
    EXPECT_EQ(field->text(), "WELCOME1");
    // One assignment counts as one change: rewriting the text in capitals must not raise a second
    // one.
    EXPECT_EQ(field->onValueChangedCount(), 1u);
}

TEST_F(AccountPopupsTest, TheReviewOpensInStepsAndStartsOverWhenEnteredAgain) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIReview, UIPopReviewParam::Create("World_1_1"));
    run.Step();
    UIPopReviewState* state = Top<UIPopReviewState>();
    ASSERT_NE(state, nullptr);
    UIPopReviewView* view = state->View();
    platform::Animator* anim = view->anim.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsTriggerSet("Open"));
    EXPECT_FALSE(anim->IsTriggerSet("AppearRating"));
    for (int i = 0; i < 15; ++i) run.Step();  // half a second
    // Clears the mark left by the first entry, so that finding it set again proves that the second
    // entry set it.
    anim->ResetTrigger("Open");
    view->OnEnter(view->Model);
    EXPECT_TRUE(anim->IsTriggerSet("Open"));
    // 21 steps are 0.7 s after the second entry but 1.2 s after the first. A sequence surviving
    // from the first entry would have set AppearRating by now.
    for (int i = 0; i < 21; ++i) run.Step();  // past the first sequence's second step, short of the new one's
    EXPECT_FALSE(anim->IsTriggerSet("AppearRating"));
    // 33 steps, or 1.1 s, after the second entry: the rating step has come and the close step has
    // not.
    for (int i = 0; i < 12; ++i) run.Step();
    EXPECT_TRUE(anim->IsTriggerSet("AppearRating"));
    EXPECT_FALSE(anim->IsTriggerSet("AppearClose"));

    // One press has three effects, checked after a single step: the review is remembered in the
    // player's data, one page is opened, and the popup closes.
    view->OnBtnReview();
    run.Step();
    EXPECT_TRUE(User::data()->userConfig()->hasReview);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Top<UIPopReviewState>(), nullptr);
}

}  // namespace
