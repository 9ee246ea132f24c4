#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// The go-main popup ("OpenUIPopGoMain") is opened without anything of its own.
class UIPopGoMainParam : public Tessary::UI::UIBasePopupParamT<UIPopGoMainParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopGoMainParam>;
    static constexpr const char* POPUP_NAME = "UIPopGoMain";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopGoMainParam* Create() { return UIBasePopupParamT::Create(); }

    void Initialize() override;
    void OnExit() override;
};
