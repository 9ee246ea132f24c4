/*
 * Gives the popup's parameter in its concrete type, or null when none of that type is set.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "rules/UIPopOpenRewardBoxParam.h"

class UIPopOpenRewardBoxModel : public UI::UIPopupModel {
public:
    UIPopOpenRewardBoxParam* Param() const { return dynamic_cast<UIPopOpenRewardBoxParam*>(BaseParam); }
};
