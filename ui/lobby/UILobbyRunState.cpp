#include "ui/lobby/UILobbyRunState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/UITutorialState.h"
#include "services/UIPopCloudLoadState.h"
#include "services/UIPopEnterCouponState.h"
#include "services/UIPopReviewState.h"
#include "services/UIPopSelectLanguageState.h"
#include "services/UIPopSettingState.h"
#include "services/UIPopUserInfoState.h"
#include "services/UIPopWarningState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/UIToastState.h"
#include "ui/lobby/PopupTable.h"

void UILobbyRunState::OnEnter() {
    BaseUIState::OnEnter();
    if (Owner) (void)Owner->AddSubStateImmediately<UIToastState>();
    if (Owner) (void)Owner->AddSubStateImmediately<UITutorialState>();
}

void UILobbyRunState::OnExit() {
    if (Owner) Owner->RemoveSubStateImmediately<UIToastState>();
    if (Owner) Owner->RemoveSubStateImmediately<UITutorialState>();
    BaseUIState::OnExit();
}

void UILobbyRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg == nullptr) return;
    using Open = PopupTable::Open;
    using Tessary::StateClass;
    static const PopupTable table = {
        {EventName::UI::OpenUIPopCloudLoad, StateClass::Of<UIPopCloudLoadState>(), Open::Single},
        {EventName::UI::OpenUIPopEnterCoupon, StateClass::Of<UIPopEnterCouponState>(), Open::Single},
        {EventName::UI::OpenUIPopNotification, StateClass::Of<UI::UIPopNotificationState>(), Open::Single},
        {EventName::UI::OpenUIPopSelectLanguage, StateClass::Of<UIPopSelectLanguageState>(), Open::Single},
        {EventName::UI::OpenUIPopSetting, StateClass::Of<UIPopSettingState>(), Open::Single},
        {EventName::UI::OpenUIPopUserInfo, StateClass::Of<UIPopUserInfoState>(), Open::Single},
        {EventName::UI::OpenUIPopWarning, StateClass::Of<UIPopWarningState>(), Open::Single},
        {EventName::UI::OpenUIReview, StateClass::Of<UIPopReviewState>(), Open::Single},
    };
    (void)table.OpenFor(*this, *msg);
}
