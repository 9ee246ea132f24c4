#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The tracking-permission guide: no fields of its own.
class UIPopATTGuideParam : public Tessary::UI::UIBasePopupParamT<UIPopATTGuideParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopATTGuide";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    void Initialize() override;
    void OnExit() override;
};
