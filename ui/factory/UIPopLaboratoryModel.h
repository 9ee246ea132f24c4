/*
 * Gives the laboratory popup typed access to its parameter, null on a mismatch.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopLaboratoryParam.h"

class UIPopLaboratoryModel : public UI::UIPopupModel {
public:
    UIPopLaboratoryParam* Param() const { return dynamic_cast<UIPopLaboratoryParam*>(BaseParam); }
};
