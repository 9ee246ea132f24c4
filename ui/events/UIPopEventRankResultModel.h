/*
 * Lets the rank-result popup's model read its base parameter as the popup's own type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopEventRankResultParam.h"

class UIPopEventRankResultModel : public UI::UIPopupModel {
public:
    UIPopEventRankResultParam* Param() const { return dynamic_cast<UIPopEventRankResultParam*>(BaseParam); }
};
