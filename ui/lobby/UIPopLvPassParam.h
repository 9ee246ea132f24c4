#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The level pass popup: no fields of its own.
class UIPopLvPassParam : public Tessary::UI::UIBasePopupParamT<UIPopLvPassParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopLvPass";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
