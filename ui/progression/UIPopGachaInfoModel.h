/*
 * Gives the gacha odds popup its model, whose param is read back from BaseParam in its own type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopGachaInfoParam.h"

class UIPopGachaInfoModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type. */
    UIPopGachaInfoParam* Param() const { return dynamic_cast<UIPopGachaInfoParam*>(BaseParam); }
};
