/*
 * Lets the event-result popup's model read its base parameter as the popup's own type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopEventResultParam.h"

class UIPopEventResultModel : public UI::UIPopupModel {
public:
    UIPopEventResultParam* Param() const { return dynamic_cast<UIPopEventResultParam*>(BaseParam); }
};
