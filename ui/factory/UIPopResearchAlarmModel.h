/*
 * Reads the alarm popup's BaseParam as a UIPopResearchCompleteParam, null for another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopResearchCompleteParam.h"

class UIPopResearchAlarmModel : public UI::UIPopupModel {
public:
    UIPopResearchCompleteParam* Param() const { return dynamic_cast<UIPopResearchCompleteParam*>(BaseParam); }
};
