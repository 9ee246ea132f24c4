/*
 * Gives the ending-reward popup its model, whose param is read back from BaseParam in its own
 * type.
 */
#pragma once

#include "ui/progression/UIPopEndingRewardParam.h"
#include "ui/UIPopupModel.h"

class UIPopEndingRewardModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type, so callers check it. */
    UIPopEndingRewardParam* Param() const { return dynamic_cast<UIPopEndingRewardParam*>(BaseParam); }
};
