/*
 * Gives the pet popup its parameter and pet key. petKey returns a reference, so a missing
 * parameter is answered with a static empty string that outlives the call.
 */
#pragma once

#include <string>

#include "ui/UIPopupModel.h"
#include "ui/factory/UIPopPetInfoParam.h"

class UIPopPetInfoModel : public UI::UIPopupModel {
public:
    UIPopPetInfoParam* Param() const { return dynamic_cast<UIPopPetInfoParam*>(BaseParam); }
    const std::string& petKey() const {
        static const std::string none;
        const UIPopPetInfoParam* param = Param();
        return param != nullptr ? param->petKey : none;
    }
};
