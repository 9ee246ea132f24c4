/*
 * Gives the earlier world map its parameter in its own type, or null when the base parameter is of
 * another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopWorldMapParam.h"

class UIPopWorldMapModel : public UI::UIPopupModel {
public:
    UIPopWorldMapParam* Param() const { return dynamic_cast<UIPopWorldMapParam*>(BaseParam); }
};
