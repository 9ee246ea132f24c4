/*
 * Gives the popup's parameter in its concrete type, or null when none of that type is set.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "rules/UIPopOpenNewContentsParam.h"

class UIPopOpenNewContentsModel : public UI::UIPopupModel {
public:
    UIPopOpenNewContentsParam* Param() const { return dynamic_cast<UIPopOpenNewContentsParam*>(BaseParam); }
};
