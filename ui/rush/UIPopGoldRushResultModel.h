/*
 * Gives the result popup's parameter, or null if it has another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/rush/UIPopGoldRushResultParam.h"

class UIPopGoldRushResultModel : public UI::UIPopupModel {
public:
    UIPopGoldRushResultParam* Param() const { return dynamic_cast<UIPopGoldRushResultParam*>(BaseParam); }
};
