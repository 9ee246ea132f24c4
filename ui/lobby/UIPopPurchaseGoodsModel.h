/*
 * A plain popup model that adds typed access to its param, null when BaseParam is of another type.
 */
#pragma once

#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"

class UIPopPurchaseGoodsModel : public UI::UIPopupModel {
public:
    UIPopPurchaseGoodsParam* Param() const { return dynamic_cast<UIPopPurchaseGoodsParam*>(BaseParam); }
};
