/*
 * Gives the pass popup's parameter, or null if it has another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/rush/UIPopRushPassParam.h"

class UIPopRushPassModel : public UI::UIPopupModel {
public:
    UIPopRushPassParam* Param() const { return dynamic_cast<UIPopRushPassParam*>(BaseParam); }
};
