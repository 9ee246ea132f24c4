#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopOpenRewardBoxParam.h"

class UIPopOpenRewardBoxModel : public UI::UIPopupModel {
public:
    UIPopOpenRewardBoxParam* Param() const { return dynamic_cast<UIPopOpenRewardBoxParam*>(BaseParam); }
};
