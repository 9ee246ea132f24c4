/*
 * Hands out the popup's parameter as the event pass kind, or null when it is of another kind.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopBuyEventPassParam.h"

class UIPopBuyEventPassModel : public UI::UIPopupModel {
public:
    UIPopBuyEventPassParam* Param() const { return dynamic_cast<UIPopBuyEventPassParam*>(BaseParam); }
};
