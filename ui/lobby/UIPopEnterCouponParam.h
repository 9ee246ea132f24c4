#pragma once

#include <string>

#include "Tessary/Popup/UIBasePopupParamT.h"

// The coupon entry: no fields of its own.
class UIPopEnterCouponParam : public Tessary::UI::UIBasePopupParamT<UIPopEnterCouponParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopEnterCoupon";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
