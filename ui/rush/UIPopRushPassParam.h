#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The rush pass popup ("OpenUIPopRushPass"): no fields of its own.
class UIPopRushPassParam : public Tessary::UI::UIBasePopupParamT<UIPopRushPassParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopRushPass";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
