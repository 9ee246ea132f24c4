#pragma once

#include "ui/UIPopNotificationModel.h"
#include "ui/UIPopNotificationView.h"
#include "ui/UIPopupState.h"

namespace UI {

class UIPopNotificationState : public UI::UIPopupState<UIPopNotificationModel, UIPopNotificationView> {
public:
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        Model()->OnEnter<UIPopNotificationState>(UIPopNotificationParam::FromParams(StateParams));
    }
};

}  // namespace UI
