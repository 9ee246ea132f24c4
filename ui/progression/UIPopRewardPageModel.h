#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopRewardPageParam.h"

class UIPopRewardPageModel : public UI::UIPopupModel {
public:
    UIPopRewardPageParam* Param() const { return dynamic_cast<UIPopRewardPageParam*>(BaseParam); }
};
