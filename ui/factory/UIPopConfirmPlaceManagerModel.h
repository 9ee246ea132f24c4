/*
 * Gives the popup's state and view its parameter, typed, or null when BaseParam is another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopConfirmPlaceManagerParam.h"

class UIPopConfirmPlaceManagerModel : public UI::UIPopupModel {
public:
    UIPopConfirmPlaceManagerParam* Param() const { return dynamic_cast<UIPopConfirmPlaceManagerParam*>(BaseParam); }
};
