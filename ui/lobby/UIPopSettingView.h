#pragma once

#include <functional>

#include "platform/engine/WeakRef.h"
#include "ui/lobby/UIPopSettingModel.h"
#include "ui/UIPopupViewT.h"

namespace platform {
class GameObject;
}
namespace UI {
class Toggler;
class UISettingToggleColor;
class UIText;
}  // namespace UI
class UIGameServiceAuth;

// The player's switches and account actions: music and effects, language, notifications, manager talk,
// game-service sign-in, cloud save and load, coupons, the support mail and the version line.
class UIPopSettingView : public UI::UIPopupViewT<UIPopSettingModel> {
public:
    static constexpr float SIGN_IN_OVERLAY_SEC = 10.0f;
    static constexpr float SAVE_OVERLAY_SEC = 5.0f;
    static constexpr float PERMISSION_OVERLAY_SEC = 5.0f;

    platform::WeakRef<UI::UIText> txtVersion;
    platform::WeakRef<UI::UIText> txtLang;
    platform::WeakRef<UIGameServiceAuth> gameService;
    platform::WeakRef<UI::Toggler> togglerBgm;
    platform::WeakRef<UI::Toggler> togglerSfx;
    platform::WeakRef<platform::GameObject> objPurchaseRestoreButton;
    platform::WeakRef<platform::GameObject> objCoupon;
    platform::WeakRef<UI::UISettingToggleColor> pushToggler;
    platform::WeakRef<UI::UISettingToggleColor> manTalkToggler;

    void OnEnter(UIPopSettingModel* model) override;
    void OnExit() override;
    void OnRefresh() override;

    void OnBtBgm();
    void OnBtnSfx();
    void OnBtnLanguage();
    void OnBtnCloudSave();
    void OnSaveCloud();
    void OnBtnCloudLoad();
    void OnBtnPurchaseRestore();
    void OnTogglePush();
    void OnToggleManTalk();
    void OnBtnSupport();
    void OnBtnCoupon();

protected:
    // The system's notification permission, and its settings page for the game (the notification manager's).
    virtual void AskPushPermission(std::function<void(bool granted)> answered);
    virtual void OpenPushSettings();

private:
    // Signs in (whatever the answer), tells the sign-in widget, then synchronises the cloud store; `then` runs,
    // with the overlay hidden, only when the synchronisation succeeded.
    void SignInAndSynchronise(std::function<void()> then);
};
