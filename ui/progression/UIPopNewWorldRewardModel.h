/*
 * Gives the world-entry reward popup its model, whose param is read back from BaseParam in its own
 * type.
 */
#pragma once

#include "ui/progression/UIPopNewWorldRewardParam.h"
#include "ui/UIPopupModel.h"

class UIPopNewWorldRewardModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type. */
    UIPopNewWorldRewardParam* Param() const { return dynamic_cast<UIPopNewWorldRewardParam*>(BaseParam); }
};
