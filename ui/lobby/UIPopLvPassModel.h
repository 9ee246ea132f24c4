/*
 * Gives the level pass parameter in its own type, or null if the cast fails.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopLvPassParam.h"

class UIPopLvPassModel : public UI::UIPopupModel {
public:
    UIPopLvPassParam* Param() const { return dynamic_cast<UIPopLvPassParam*>(BaseParam); }
};
