/*
 * Gives the user-info popup's model typed access to its parameter.
 */
#pragma once

#include "services/UIPopUserInfoParam.h"
#include "ui/UIPopupModel.h"

class UIPopUserInfoModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type, so check it before use. */
    UIPopUserInfoParam* Param() const { return dynamic_cast<UIPopUserInfoParam*>(BaseParam); }
};
