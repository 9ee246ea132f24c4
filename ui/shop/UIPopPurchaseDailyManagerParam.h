#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// What the daily manager offer ("OpenUIPopPurchaseDailyManager") is given: the manager whose cards it sells. The
// confirm callback runs after a purchase.
class UIPopPurchaseDailyManagerParam : public Tessary::UI::UIBasePopupParamT<UIPopPurchaseDailyManagerParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopPurchaseDailyManagerParam>;
    static constexpr const char* POPUP_NAME = "UIPopPurchaseDailyManager";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopPurchaseDailyManagerParam* Create(const std::string& manKey);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    std::string manKey;
};
