/*
 * Lets the event-end popup's model read its base parameter as the popup's own type, or null when
 * the type differs.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopEventEndParam.h"

class UIPopEventEndModel : public UI::UIPopupModel {
public:
    UIPopEventEndParam* Param() const { return dynamic_cast<UIPopEventEndParam*>(BaseParam); }
};
