#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The rush card purchase ("OpenPopPurchaseRushCard"): no fields of its own.
class UIPopPurchaseRushCardParam : public Tessary::UI::UIBasePopupParamT<UIPopPurchaseRushCardParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopPurchaseRushCard";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
