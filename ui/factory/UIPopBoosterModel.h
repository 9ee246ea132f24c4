/*
 * Gives the booster popup its typed parameter; without one of that type, the world type falls back
 * to Main.
 */
#pragma once

#include "kinds/WorldType.h"
#include "ui/UIPopupModel.h"
#include "rules/UIPopBoosterParam.h"

class UIPopBoosterModel : public UI::UIPopupModel {
public:
    UIPopBoosterParam* Param() const { return dynamic_cast<UIPopBoosterParam*>(BaseParam); }
    WorldType worldType() const {
        const UIPopBoosterParam* param = Param();
        return param != nullptr ? param->worldType : WorldType::Main;
    }
};
