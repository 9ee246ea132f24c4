/*
 * Narrows the page's parameter; null when BaseParam holds another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "rules/UIPopRewardPageParam.h"

class UIPopRewardPageModel : public UI::UIPopupModel {
public:
    UIPopRewardPageParam* Param() const { return dynamic_cast<UIPopRewardPageParam*>(BaseParam); }
};
