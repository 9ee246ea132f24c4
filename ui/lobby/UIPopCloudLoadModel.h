/*
 * Gives the popup's parameter as its own type, null when BaseParam holds another.
 */
#pragma once

#include "ui/lobby/UIPopCloudLoadParam.h"
#include "ui/UIPopupModel.h"

class UIPopCloudLoadModel : public UI::UIPopupModel {
public:
    UIPopCloudLoadParam* Param() const { return dynamic_cast<UIPopCloudLoadParam*>(BaseParam); }
};
