/*
 * Hands out the popup's parameter, typed, or null when BaseParam is something else.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopConfirmResearchParam.h"

class UIPopConfirmResearchModel : public UI::UIPopupModel {
public:
    UIPopConfirmResearchParam* Param() const { return dynamic_cast<UIPopConfirmResearchParam*>(BaseParam); }
};
