/*
 * Gives the result popup's parameter in its concrete type, or null when none of that type is set.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"

class UIPopOpenRewardResultModel : public UI::UIPopupModel {
public:
    UIPopOpenRewardResultParam* Param() const { return dynamic_cast<UIPopOpenRewardResultParam*>(BaseParam); }
};
