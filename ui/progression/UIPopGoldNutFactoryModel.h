/*
 * Gives the gold nut factory popup its model, whose param is read back from BaseParam in its own
 * type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopGoldNutFactoryParam.h"

class UIPopGoldNutFactoryModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type. */
    UIPopGoldNutFactoryParam* Param() const { return dynamic_cast<UIPopGoldNutFactoryParam*>(BaseParam); }
};
