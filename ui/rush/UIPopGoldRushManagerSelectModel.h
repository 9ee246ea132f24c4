#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "ui/UIPopupModel.h"
#include "ui/rush/UIPopGoldRushManagerSelectParam.h"

class UIPopGoldRushManagerSelectModel : public UI::UIPopupModel {
public:
    UIPopGoldRushManagerSelectParam* Param() const {
        return dynamic_cast<UIPopGoldRushManagerSelectParam*>(BaseParam);
    }
    // The gold rush's attack with its current seats; 0 while no rush building stands in the world.
    Tessary::BigNum rushDmg() const;
};
