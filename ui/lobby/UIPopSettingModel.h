/*
 * Narrows the settings popup's parameter to its own type, or null when it does not match.
 */
#pragma once

#include "ui/lobby/UIPopSettingParam.h"
#include "ui/UIPopupModel.h"

class UIPopSettingModel : public UI::UIPopupModel {
public:
    UIPopSettingParam* Param() const { return dynamic_cast<UIPopSettingParam*>(BaseParam); }
};
