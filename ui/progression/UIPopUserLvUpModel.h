/*
 * Gives the level-up popup its parameter in its own type, or null when the base parameter is of
 * another type.
 */
#pragma once

#include "ui/progression/UIPopUserLvUpParam.h"
#include "ui/UIPopupModel.h"

class UIPopUserLvUpModel : public UI::UIPopupModel {
public:
    UIPopUserLvUpParam* Param() const { return dynamic_cast<UIPopUserLvUpParam*>(BaseParam); }
};
