/*
 * Gives the notification popup's model a typed view of its parameter.
 */
#pragma once

#include "ui/UIPopNotificationParam.h"
#include "ui/UIPopupModel.h"

namespace UI {

class UIPopNotificationModel : public UIPopupModel {
public:
    // Null when the parameter is absent or of another type.
    UIPopNotificationParam* Param() const { return dynamic_cast<UIPopNotificationParam*>(BaseParam); }
};

}  // namespace UI
