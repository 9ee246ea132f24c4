/*
 * Casts the popup's BaseParam to the laboratory parameter; null when it holds another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopManagerSelectLabParam.h"

class UIPopManagerSelectLabModel : public UI::UIPopupModel {
public:
    UIPopManagerSelectLabParam* Param() const { return dynamic_cast<UIPopManagerSelectLabParam*>(BaseParam); }
};
