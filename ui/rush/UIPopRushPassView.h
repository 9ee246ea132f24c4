#pragma once

#include "ui/rush/UIPopRushPassModel.h"
#include "ui/widget/UIPopLevelPassViewT.h"

// Sells the rush pass once and lists its reward rows by the best rush level they need.
class UIPopRushPassView : public UIPopLevelPassViewT<UIPopRushPassModel> {
public:
    static constexpr const char* ShopKey = "Shop_Main_Package_GoldRushPass";

protected:
    const LevelPassOffer& Offer() const override;
};
