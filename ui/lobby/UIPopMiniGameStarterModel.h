/*
 * A plain popup model that adds typed access to its param, null when BaseParam is of another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopMiniGameStarterParam.h"

class UIPopMiniGameStarterModel : public UI::UIPopupModel {
public:
    UIPopMiniGameStarterParam* Param() const { return dynamic_cast<UIPopMiniGameStarterParam*>(BaseParam); }
};
