/*
 * Draws the player's settings from the stored values and writes a switch back when it is pressed.
 * Music and effects go through the sound manager, manager talk and notifications through the user
 * configuration. Cloud save and load share one chain of sign-in and synchronising, in which each
 * step starts from the callback of the one before, under a loading overlay. Callbacks that need
 * the view hold it weakly, because the popup may close before they are answered. The paused sound
 * snapshot is set on entry and undone on exit.
 */
#include "ui/lobby/UIPopSettingView.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/SDK/GameServiceManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/broadcast/Broadcaster.h"
#include "flow/AppManager.h"
#include "flow/AppSettings.h"
#include "flow/SoundManager.h"
#include "flow/UILoadingEx.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/GameServices.h"
#include "rules/Logic_Shop.h"
#include "services/GlobalData.h"
#include "services/InAppManager.h"
#include "services/LinkHelper.h"
#include "services/LocalPushManager.h"
#include "ui/lobby/UIGameServiceAuth.h"
#include "ui/lobby/UIPopWarningParam.h"
#include "ui/UIPopNotificationParam.h"
#include "ui/UITool.h"
#include "ui/button/UISettingToggleColor.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"

namespace {

// Looked up anew on each call, so a callback that is answered late gets the configuration of that
// moment; null when there is no user data.
UserData::UserConfig* Config() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->userConfig().get() : nullptr;
}

SoundManager* Sound() { return SoundManager::Instance(); }

void SetSnapshot(const char* name) {
    if (SoundManager* sound = Sound()) sound->SetSnapShot(name);
}

}  // namespace

void UIPopSettingView::OnEnter(UIPopSettingModel* model) {
    UIPopupViewT::OnEnter(model);
    if (platform::GameObject* restore = objPurchaseRestoreButton.get()) restore->SetActive(false);
    if (platform::GameObject* coupon = objCoupon.get()) coupon->SetActive(true);
    if (UIGameServiceAuth* auth = gameService.get()) auth->Refresh();
    OnRefresh();
    // Needs its counterpart in OnExit, or the game's sound would stay on the paused snapshot after
    // the popup closes.
    SetSnapshot(SoundManager::SNAPSHOT_PAUSED);
}

void UIPopSettingView::OnExit() {
    SetSnapshot(SoundManager::SNAPSHOT_UNPAUSED);
    UIPopupViewT::OnExit();
}

void UIPopSettingView::OnRefresh() {
    if (UI::UIText* text = txtVersion.get()) {
        text->SetFormat("{0} : {1}", StringEx::ToLang("Lo_UI_Version"), std::string(platform::Application::version()));
    }
    if (UI::UIText* text = txtLang.get()) {
        // The language is optional: with none loaded the line is cleared instead of keeping an old
        // name.
        const auto language = AppManager::LoadLanguage();
        text->text(language ? AppSettings::GetSupportedLanguageName(*language) : std::string());
    }
    if (SoundManager* sound = Sound()) {
        // The manager stores "muted" while the toggles show "on", hence the inversion: muteBgm
        // true draws the music toggle off.
        if (UI::Toggler* bgm = togglerBgm.get()) bgm->SetToggle(!sound->muteBgm());
        if (UI::Toggler* sfx = togglerSfx.get()) sfx->SetToggle(!sound->muteSfx());
    }
    if (const UserData::UserConfig* config = Config()) {
        // The second argument is true when stored values are drawn here, and false when a press
        // has just changed one.
        if (UI::UISettingToggleColor* push = pushToggler.get()) push->SetToggle(config->pushNoti, true);
        if (UI::UISettingToggleColor* talk = manTalkToggler.get()) talk->SetToggle(config->manTalk, true);
    }
}

void UIPopSettingView::OnBtBgm() {
    SoundManager* sound = Sound();
    if (sound == nullptr) return;
    sound->ToggleMuteBgm();
    if (UI::Toggler* bgm = togglerBgm.get()) bgm->SetToggle(!sound->muteBgm());
}

void UIPopSettingView::OnBtnSfx() {
    SoundManager* sound = Sound();
    if (sound == nullptr) return;
    sound->ToggleMuteSfx();
    if (UI::Toggler* sfx = togglerSfx.get()) sfx->SetToggle(!sound->muteSfx());
}

void UIPopSettingView::OnBtnLanguage() { Tessary::UIStateManager::Send(EventName::UI::OpenUIPopSelectLanguage); }

void UIPopSettingView::OnBtnCoupon() { Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEnterCoupon); }

void UIPopSettingView::OnBtnSupport() { LinkHelper::GoFeedback(); }

void UIPopSettingView::SignInAndSynchronise(std::function<void()> then) {
    UILoadingEx::Show(SIGN_IN_OVERLAY_SEC, nullptr);
    // The lambda is mutable so that `then` can be moved out of it into the next callback, which
    // carries it to the end of the chain.
    Tessary::GameServiceManager::Instance()->LogIn([then = std::move(then)](bool) mutable {
        RaroroduVodize::Broadcaster<>::SendEvent(EventName::GameService::GameServiceAuthRefresh);
        // A missing cloud folder is only logged; synchronising is still tried, and its result
        // decides whether `then` runs.
        if (!platform::GameServices::IsCloudAvailable()) {
            LogEx::W(Log::App, "no cloud folder is set (the preference \"CloudFolder\"); the cloud is not reached");
        }
        Tessary::GameServiceManager::Instance()->Synchronise([then = std::move(then)](bool synchronised) {
            // Hidden on either outcome, and before `then`, which may open a popup.
            UILoadingEx::Hide();
            if (synchronised) then();
        });
    });
}

void UIPopSettingView::OnBtnCloudSave() {
    // The weak reference outlasts two waits, the synchronising and the player's answer to the
    // warning, and is checked only when the save is about to start.
    SignInAndSynchronise([self = platform::WeakRef<UIPopSettingView>(this)] {
        UIPopWarningParam* param = UIPopWarningParam::Create(StringEx::ToLang("Lo_Cloud_SaveWarning"));
        param->onConfirmCallback = Tessary::UI::PopupCallback([self] {
            if (UIPopSettingView* view = self.get()) view->OnSaveCloud();
        });
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopWarning, param);
    });
}

void UIPopSettingView::OnSaveCloud() {
    UILoadingEx::Show(SAVE_OVERLAY_SEC, nullptr);
    // The callback captures nothing of the view, so a save that ends after the popup has closed is
    // still stamped and announced.
    Tessary::GameServiceManager::Instance()->SaveToCloud(
        UserData::UserDataCore::KEY_USER, User::ToJson(), [](bool saved) {
            UILoadingEx::Hide();
            if (!saved) {
                LogEx::W(Log::App, "the cloud save did not reach the cloud; the save time stays");
                return;
            }
            // Reached only on success, so a failed attempt leaves the time of the earlier save
            // standing.
            GlobalData::StampCloudSaveTime();
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNotification,
                                          UI::UIPopNotificationParam::Create(StringEx::ToLang("Lo_Cloud_SaveSuccess")));
        });
}

void UIPopSettingView::OnBtnCloudLoad() {
    // Nothing is loaded at this point: the load popup is opened once the cloud store is
    // synchronised, and it needs no view, hence the empty capture.
    SignInAndSynchronise([] { Tessary::UIStateManager::Send(EventName::UI::OpenUIPopCloudLoad); });
}

void UIPopSettingView::OnBtnPurchaseRestore() {
    // The first callback takes one product id and hands it to the shop rules; the second gets the
    // overall result, which only picks the toast.
    InAppManager::Restore([](const std::string& productId) { Logic_Shop::OnRestoreProduct(productId); },
                          [](bool restored) {
                              UITool::Toast(StringEx::ToLang(restored ? "Lo_Restore_Success" : "Lo_Restore_Fail"));
                          });
}

void UIPopSettingView::OnToggleManTalk() {
    UserData::UserConfig* config = Config();
    if (config == nullptr) return;
    config->manTalk = !config->manTalk;
    // The value is flipped first and the toggle drawn from it, so the two cannot drift apart.
    if (UI::UISettingToggleColor* talk = manTalkToggler.get()) talk->SetToggle(config->manTalk, false);
}

void UIPopSettingView::OnTogglePush() {
    UserData::UserConfig* config = Config();
    if (config == nullptr) return;
    // Turning off takes effect at once and asks nothing. Turning on needs the system's permission
    // first, and until that is granted neither the setting nor the toggle changes.
    if (config->pushNoti) {
        config->pushNoti = false;
        if (UI::UISettingToggleColor* push = pushToggler.get()) push->SetToggle(false, false);
        return;
    }
    UILoadingEx::Show(PERMISSION_OVERLAY_SEC, nullptr);
    AskPushPermission([self = platform::WeakRef<UIPopSettingView>(this)](bool granted) {
        UILoadingEx::Hide();
        UIPopSettingView* view = self.get();
        // The overlay is already hidden by now, as that must happen even when the popup has
        // closed; the rest of the answer is acted on only while the view exists.
        if (view == nullptr) return;
        if (!granted) {
            // Back with permission, the notification manager turns them on and refreshes this popup.
            view->OpenPushSettings();
            return;
        }
        // Fetched again rather than captured before the question, since the user data may differ
        // or be gone by the time of the answer.
        if (UserData::UserConfig* now = Config()) now->pushNoti = true;
        if (UI::UISettingToggleColor* push = view->pushToggler.get()) push->SetToggle(true, false);
    });
}

void UIPopSettingView::AskPushPermission(std::function<void(bool granted)> answered) {
    PushNotifiaction::LocalPushManager::Instance()->GetNativePermissionState(std::move(answered));
}

void UIPopSettingView::OpenPushSettings() { PushNotifiaction::LocalPushManager::Instance()->RequestPermissionNative(); }
