/*
 * Gives the laboratory question popup its typed parameter, null when the base parameter is another
 * type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabParam.h"

class UIPopConfirmPlaceManagerLabModel : public UI::UIPopupModel {
public:
    UIPopConfirmPlaceManagerLabParam* Param() const {
        return dynamic_cast<UIPopConfirmPlaceManagerLabParam*>(BaseParam);
    }
};
