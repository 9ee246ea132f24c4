#pragma once

#include "ui/UIPopNotificationParam.h"
#include "ui/UIPopupModel.h"

namespace UI {

class UIPopNotificationModel : public UI::UIPopupModel {
public:
    UIPopNotificationParam* Param() const { return dynamic_cast<UIPopNotificationParam*>(BaseParam); }
};

}  // namespace UI
