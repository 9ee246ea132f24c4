/*
 * Hands the view its param in concrete type, or null when BaseParam is something else.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopProductFindParam.h"

class UIPopProductFindModel : public UI::UIPopupModel {
public:
    UIPopProductFindParam* Param() const { return dynamic_cast<UIPopProductFindParam*>(BaseParam); }
};
