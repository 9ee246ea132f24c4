/*
 * Lets the guide popup's model read its base parameter as the popup's own type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/events/UIPopEventGuideParam.h"

class UIPopEventGuideModel : public UI::UIPopupModel {
public:
    UIPopEventGuideParam* Param() const { return dynamic_cast<UIPopEventGuideParam*>(BaseParam); }
};
