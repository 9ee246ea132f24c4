#pragma once

#include <functional>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Popup/UIBasePopupParamT.h"
#include "tables/CurrencyType.h"

// What the money purchase confirmation ("OpenConfirmBuyMoney") is given: its title and question, the currency and
// price it shows, the yes answer (which tells whether the purchase went through; the popup closes either way) and
// the no answer.
class UIPopConfirmBuyParam : public Tessary::UI::UIBasePopupParamT<UIPopConfirmBuyParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopConfirmBuy";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopConfirmBuyParam* Create(const std::string& title, const std::string& content, CurrencyType curType,
                                        const Tessary::BigNum& price, std::function<bool()> onClickYes,
                                        std::function<void()> onClickNo);
    using Tessary::UI::UIBasePopupParamT<UIPopConfirmBuyParam>::Create;

    void Initialize() override;
    void OnExit() override;

    std::string title;
    std::string content;
    CurrencyType curType{};
    Tessary::BigNum price;
    std::function<bool()> onClickYes;
    std::function<void()> onClickNo;
};
