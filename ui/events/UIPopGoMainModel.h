/*
 * Narrows the popup's base parameter to its own type, null on mismatch.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopGoMainParam.h"

class UIPopGoMainModel : public UI::UIPopupModel {
public:
    UIPopGoMainParam* Param() const { return dynamic_cast<UIPopGoMainParam*>(BaseParam); }
};
