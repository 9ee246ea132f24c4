/*
 * Hands out the warning popup's base parameter as its own type, or null when it is of another type
 * or none.
 */
#pragma once

#include "ui/lobby/UIPopWarningParam.h"
#include "ui/UIPopupModel.h"

class UIPopWarningModel : public UI::UIPopupModel {
public:
    UIPopWarningParam* Param() const { return dynamic_cast<UIPopWarningParam*>(BaseParam); }
};
