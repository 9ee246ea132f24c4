#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "rules/EasyBuyAction.h"
#include "tables/CurrencyType.h"
#include "kinds/WorldType.h"

// Covering a shortfall with gems in one step: the offer's texts, the shortfall and its gem price. An action
// outside the four raises std::out_of_range naming "buyAction".
struct Logic_EasyBuy {
    static std::string GetTitleText(EasyBuyAction buyAction);
    static std::string GetDescText(CurrencyType curType, EasyBuyAction buyAction);
    static Tessary::BigNum GetLackBigsetPrice(CurrencyType curType, const Tessary::BigNum& price);
    static int GetLackAssetPrice(CurrencyType curType, int price);
    static std::string GetLackPriceText(CurrencyType curType, const Tessary::BigNum& lackPrice);
    static int GetGemCostToCurType(EasyBuyAction buyAction, const Tessary::BigNum& lackPrice, WorldType wType);
    // At least 1 gem.
    static int GetGemPriceForManLvUp(WorldType wType, int lackPrice);
    // The seconds of production the shortfall stands for, scaled, within the minimum and maximum; with no
    // production at all, the maximum.
    static int GetGemPriceForMoney(const Tessary::BigNum& lackPrice);
};
