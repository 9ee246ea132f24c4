/*
 * Connects the notification popup's model and view and makes sure the model is entered with a
 * parameter.
 */
#pragma once

#include "ui/UIPopNotificationModel.h"
#include "ui/UIPopNotificationView.h"
#include "ui/UIPopupState.h"

namespace UI {

class UIPopNotificationState : public UIPopupState<UIPopNotificationModel, UIPopNotificationView> {
public:
    // The caller's parameter, else an empty one.
    void OnEnterModel() override {
        UIPopupState::OnEnterModel();
        UIPopNotificationParam* param = UIPopNotificationParam::FromParams(StateParams);
        // Reached when the open message brought no parameter of this type; the notice is then
        // empty.
        if (param == nullptr) param = UIPopNotificationParam::Create();
        Model()->OnEnter<UIPopNotificationState>(param);
    }
};

}  // namespace UI
