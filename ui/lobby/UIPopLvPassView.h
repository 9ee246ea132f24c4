#pragma once

#include "ui/lobby/UIPopLvPassModel.h"
#include "ui/widget/UIPopLevelPassViewT.h"

// Sells the level pass once and lists its reward rows by the level they need, the received ones last.
class UIPopLvPassView : public UIPopLevelPassViewT<UIPopLvPassModel> {
public:
    static constexpr const char* ShopKey = "Shop_Main_Package_LevelPass";

protected:
    const LevelPassOffer& Offer() const override;
};
