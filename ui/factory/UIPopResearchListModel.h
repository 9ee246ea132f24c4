/*
 * Gives the research list popup its param in typed form.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopResearchListParam.h"

class UIPopResearchListModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type. */
    UIPopResearchListParam* Param() const { return dynamic_cast<UIPopResearchListParam*>(BaseParam); }
};
