/*
 * Gives typed access to the popup's parameter, or null for another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopExperimentLabParam.h"

class UIPopExperimentLabModel : public UI::UIPopupModel {
public:
    UIPopExperimentLabParam* Param() const { return dynamic_cast<UIPopExperimentLabParam*>(BaseParam); }
};
