#pragma once

#include <functional>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Popup/UIBasePopupParamT.h"
#include "kinds/Contents.h"
#include "rules/EasyBuyAction.h"
#include "tables/CurrencyType.h"
#include "kinds/WorldType.h"

// What the quick-buy popup ("OpenUIPopPurchaseGoods") is given: the currency that is short, by how much, the
// purchase to finish once gems have covered it, and what the spend is recorded as.
class UIPopPurchaseGoodsParam : public Tessary::UI::UIBasePopupParamT<UIPopPurchaseGoodsParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopPurchaseGoodsParam>;
    static constexpr const char* POPUP_NAME = "UIPopPurchaseGoods";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopPurchaseGoodsParam* Create(CurrencyType cType, const Tessary::BigNum& lackPrice,
                                           std::function<void()> onClickYes, Contents contents,
                                           EasyBuyAction buyAction, WorldType wType);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    CurrencyType curType{};
    EasyBuyAction easyBuyAction = EasyBuyAction::ManagerLvUp;
    std::function<void()> onClickYes;
    Contents contents{};
    Tessary::BigNum lackPrice;
    WorldType worldType = WorldType::Main;
};
