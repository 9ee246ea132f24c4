#include "ui/lobby/UIEventRunState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/UITutorialState.h"
#include "services/UIPopCloudLoadState.h"
#include "services/UIPopEnterCouponState.h"
#include "services/UIPopSelectLanguageState.h"
#include "services/UIPopSettingState.h"
#include "services/UIPopWarningState.h"
#include "ui/UIPopNotificationState.h"
#include "ui/UIToastState.h"
#include "ui/lobby/PopupTable.h"

void UIEventRunState::OnEnter() {
    BaseUIState::OnEnter();
    if (Owner) (void)Owner->AddSubStateImmediately<UIToastState>();
    if (Owner) (void)Owner->AddSubStateImmediately<UITutorialState>();
}

void UIEventRunState::OnExit() {
    if (Owner) Owner->RemoveSubStateImmediately<UIToastState>();
    if (Owner) Owner->RemoveSubStateImmediately<UITutorialState>();
    BaseUIState::OnExit();
}

void UIEventRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg == nullptr) return;
    using Open = PopupTable::Open;
    using Tessary::StateClass;
    static const PopupTable table = {
        {EventName::UI::OpenUIPopCloudLoad, StateClass::Of<UIPopCloudLoadState>(), Open::Stacked},
        {EventName::UI::OpenUIPopEnterCoupon, StateClass::Of<UIPopEnterCouponState>(), Open::Single},
        {EventName::UI::OpenUIPopNotification, StateClass::Of<UI::UIPopNotificationState>(), Open::Stacked},
        {EventName::UI::OpenUIPopSelectLanguage, StateClass::Of<UIPopSelectLanguageState>(), Open::Stacked},
        {EventName::UI::OpenUIPopSetting, StateClass::Of<UIPopSettingState>(), Open::Stacked},
        {EventName::UI::OpenUIPopWarning, StateClass::Of<UIPopWarningState>(), Open::Stacked},
    };
    (void)table.OpenFor(*this, *msg);
}
