/*
 * Narrows the profile popup's parameter to its own type, or null when it does not match.
 */
#pragma once

#include "ui/lobby/UIPopUserInfoParam.h"
#include "ui/UIPopupModel.h"

class UIPopUserInfoModel : public UI::UIPopupModel {
public:
    UIPopUserInfoParam* Param() const { return dynamic_cast<UIPopUserInfoParam*>(BaseParam); }
};
